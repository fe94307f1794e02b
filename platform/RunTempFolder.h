#pragma once
// A folder of this run of the program, readable by its user only (0700), for files made for
// display or mail; it and everything in it is removed when the program ends. Never a fixed name
// in the shared temporary folder, where another user could plant or read a file.
#include <QString>

namespace platform {

// The folder, ending with "/"; empty when it could not be made.
QString RunTempFolder();

} // namespace platform
