#include "console/forms/ConsoleDialogs.h"

#include "widgets/PresetColourDialog.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>

namespace ConsoleDialogs {
namespace {

QFont initialFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP")});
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
        if (colour)
            accept(*colour);
    });
}

} // namespace ConsoleDialogs
