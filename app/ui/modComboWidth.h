#pragma once
// Widening of combo-box drop-down lists so that long entries can be read.
class QComboBox;

// Widens the drop-down list to the widest item text plus 23 pixels, never narrower than the
// box and never wider than twice the box.
void SetComboDropWidth(QComboBox* box);
// The same with items measured by their number of characters, taken as twips as the program
// always has: the list only grows past the box for very long items.
void SetComboDropWidthByLength(QComboBox* box);
