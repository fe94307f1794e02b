#pragma once
// The openers of the documents windows for modDialogs: "frmEditDocument" (values "FilePath",
// "Description") and "frmBrowser" (values "Caption", "InnerHTML", "Preview", "HudFilePath",
// "CurrentView", "ShowAccountingMail"; gives back "PrinterExists").
namespace documents {
void RegisterDocumentWindows();
}
