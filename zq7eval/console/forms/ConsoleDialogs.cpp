/*
 * Opens the console's font and colour choosers without blocking and passes the choice to a
 * callback. The font dialog is built here and deletes itself on closing; the colour choice is left
 * to showPresetColourDialog, whose optional result is unwrapped before the caller sees it.
 */
#include "console/forms/ConsoleDialogs.h"

#include "console/forms/ConsoleScreen.h"
#include "widgets/PresetColourDialog.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QPushButton>

namespace ConsoleDialogs {
namespace {

// The dialog lists only installed families, so it opens at the family the console draws with
// in place of ＭＳ Ｐゴシック, at 13 pixels.
QFont initialFont()
{
    // QFontInfo gives the family really in use, which may differ from the one requested.
    QFont font(QFontInfo(ConsoleScreen::consoleFont()).family());
    font.setPixelSize(13);
    return font;
}

} // namespace

void showFontDialog(QWidget *parent, const std::function<void(const QFont &)> &apply)
{
    auto *dialog = new QFontDialog(initialFont(), parent);
    dialog->setObjectName(QStringLiteral("FontDialog1"));
    dialog->setOption(QFontDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Apply can be added only because the non-native dialog has a Qt button box.
    if (auto *buttons = dialog->findChild<QDialogButtonBox *>()) {
        QPushButton *applyButton = buttons->addButton(QDialogButtonBox::Apply);
        QObject::connect(applyButton, &QPushButton::clicked, dialog,
                         [dialog, apply] { apply(dialog->currentFont()); });
    }
    QObject::connect(dialog, &QFontDialog::fontSelected, dialog, apply);
    dialog->open();
}

void showColourDialog(QWidget *parent, const QColor &initial,
                      const std::function<void(const QColor &)> &accept)
{
    showPresetColourDialog(parent, initial, [accept](std::optional<QColor> colour) {
        // An empty optional leaves accept uncalled.
        if (colour)
            accept(*colour);
    });
}

} // namespace ConsoleDialogs
