/*
 * Builds Qt's own font and colour dialogs on the heap and shows them with open(), so both
 * functions return before the user has chosen. The result arrives later through a signal that
 * calls the caller's callback, and each dialog deletes itself once closed.
 */
#include "console/ConsoleDialogs.h"

#include "widgets/BgrColour.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>

#include <array>

namespace ConsoleDialogs {
namespace {

// ColorA to ColorP, in the settings file's colour format 0x00BBGGRR.
constexpr std::array<int, 16> presetCustomColours{
    0xC9CED3, 0xC4CCD2, 0xE9E9E9, 0xE5E5E5, 0xD5D5D5, 0xC0C0C0, 0xACACAC, 0x878787,
    0xE3E3D5, 0xE9E3DE, 0xDBEBEC, 0xF0CAA6, 0xFBD34A, 0xFEF7DC, 0xFFF2F9, 0xDEFEFA,
};

QFont initialFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP")});
    // That comes to 9.75 points, hence the fractional setter.
    font.setPointSizeF(13 * 72.0 / 96.0); // 13 pixels on a 96 dpi screen
    return font;
}

} // namespace

void showFontDialog(QWidget *parent, const std::function<void(const QFont &)> &apply)
{
    auto *dialog = new QFontDialog(initialFont(), parent);
    dialog->setObjectName(QStringLiteral("FontDialog1"));
    dialog->setOption(QFontDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A native dialog has no Qt button box to find, so Apply depends on the option set above.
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
    // The custom colours are static in QColorDialog and shared by its instances, so each opening
    // puts the presets back over changed slots.
    for (int i = 0; i < int(presetCustomColours.size()); ++i)
        QColorDialog::setCustomColor(i, colourFromBgr(presetCustomColours[i]));
    auto *dialog = new QColorDialog(initial, parent);
    dialog->setObjectName(QStringLiteral("ColorDialog1"));
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QColorDialog::colorSelected, dialog, accept);
    dialog->open();
}

} // namespace ConsoleDialogs
