/*
 * Opens a colour dialog with preset custom colours and passes its outcome to a callback, without
 * blocking the caller.
 */
#include "PresetColourDialog.h"

#include "BgrColour.h"

#include <QColorDialog>

#include <array>

namespace {

// ColorA to ColorP, in the settings file's colour format 0x00BBGGRR.
constexpr std::array<int, 16> presetCustomColours{
    0xC9CED3, 0xC4CCD2, 0xE9E9E9, 0xE5E5E5, 0xD5D5D5, 0xC0C0C0, 0xACACAC, 0x878787,
    0xE3E3D5, 0xE9E3DE, 0xDBEBEC, 0xF0CAA6, 0xFBD34A, 0xFEF7DC, 0xFFF2F9, 0xDEFEFA,
};

} // namespace

void showPresetColourDialog(QWidget *parent, const QColor &initial,
                            const std::function<void(std::optional<QColor>)> &done)
{
    // Custom colours are shared by all QColorDialogs, so they are set again at each opening and
    // replace what was there.
    for (int i = 0; i < int(presetCustomColours.size()); ++i)
        QColorDialog::setCustomColor(i, colourFromBgr(presetCustomColours[i]));
    auto *dialog = new QColorDialog(initial, parent);
    dialog->setObjectName(QStringLiteral("ColorDialog1"));
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // finished comes on accepting and on cancelling alike, so `done` is called either way. The
    // dialog deletes itself after closing.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done](int result) {
        if (result == QDialog::Accepted)
            done(dialog->selectedColor());
        else
            done(std::nullopt);
    });
    dialog->open();
}
