#pragma once

#include <QString>

#include <functional>

class QDialog;
class QPrinter;

// The common dialogs (file save, file open, print) and the program's own modal dialogs behind one
// seam, so that tests answer them instead of blocking on them.
namespace Dialogs {

struct FileRequest
{
    QString title;
    QString folder;       // start folder
    QString proposedName; // file name shown at the start (save dialogs)
    QString filter;       // "Description (*.ext)", or the text shown when `patterns` is set
    QString patterns{};   // "*.a *.b": the files offered, when the shown text does not say them
};

// The chosen path, or an empty string when the user cancelled. A save dialog asks before it
// overwrites an existing file.
QString askSaveFile(const FileRequest &request);
QString askOpenFile(const FileRequest &request);
// Shows the print dialog for printer; false when the user cancelled.
bool askPrinter(QPrinter &printer);
// Runs one of the program's dialogs modally; true when the user accepted it.
bool runModal(QDialog &dialog);

// Test answers; an empty function restores the real dialog.
using FileAnswer = std::function<QString(const FileRequest &)>;
using PrinterAnswer = std::function<bool(QPrinter &)>;
using ModalAnswer = std::function<bool(QDialog &)>;
void setSaveFileAnswer(FileAnswer answer);
void setOpenFileAnswer(FileAnswer answer);
void setPrinterAnswer(PrinterAnswer answer);
void setModalAnswer(ModalAnswer answer);

} // namespace Dialogs
