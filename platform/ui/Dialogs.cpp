/*
 * Each ask function, and runModal(), first looks for an answer function in a file-level variable
 * and returns its result without showing a dialog. If none is set, the Qt dialog opens over the
 * active window, or the caller's own dialog is executed. The variables start empty and keep their
 * value until the matching setter replaces it, so an answer must be set before the call it is
 * meant for, and cleared afterwards.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>

namespace Dialogs {

namespace {

FileAnswer saveAnswer;
FileAnswer openAnswer;
PrinterAnswer printerAnswer;
ModalAnswer modalAnswer;

QString startPath(const FileRequest &request)
{
    // Folder "/data" with the name "a.txt" gives "/data/a.txt"; an absolute proposed name is used
    // as it is and the folder is ignored.
    return request.proposedName.isEmpty() ? request.folder
                                          : QDir(request.folder).filePath(request.proposedName);
}

// A filter whose text already lists its files in a form of its own is shown once, as it stands.
QString nameFilter(const FileRequest &request)
{
    // "Text" with the patterns "*.a *.b" becomes "Text (*.a *.b)", the form from which Qt takes
    // the patterns.
    return request.patterns.isEmpty()
               ? request.filter
               : request.filter + QStringLiteral(" (%1)").arg(request.patterns);
}

QFileDialog::Options filterOptions(const FileRequest &request)
{
    // Hides the appended patterns from the user while they go on filtering.
    return request.patterns.isEmpty() ? QFileDialog::Options()
                                      : QFileDialog::Options(QFileDialog::HideNameFilterDetails);
}

} // namespace

QString askSaveFile(const FileRequest &request)
{
    if (saveAnswer)
        return saveAnswer(request);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), request.title,
                                        startPath(request), nameFilter(request), nullptr,
                                        filterOptions(request));
}

QString askOpenFile(const FileRequest &request)
{
    if (openAnswer)
        return openAnswer(request);
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title,
                                        startPath(request), nameFilter(request), nullptr,
                                        filterOptions(request));
}

bool askPrinter(QPrinter &printer)
{
    if (printerAnswer)
        return printerAnswer(printer);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool runModal(QDialog &dialog)
{
    if (modalAnswer)
        return modalAnswer(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void setSaveFileAnswer(FileAnswer answer)
{
    saveAnswer = std::move(answer);
}

void setOpenFileAnswer(FileAnswer answer)
{
    openAnswer = std::move(answer);
}

void setPrinterAnswer(PrinterAnswer answer)
{
    printerAnswer = std::move(answer);
}

void setModalAnswer(ModalAnswer answer)
{
    modalAnswer = std::move(answer);
}

} // namespace Dialogs
