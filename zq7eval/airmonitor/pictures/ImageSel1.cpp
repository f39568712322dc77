/*
 * Asks for the picture type in a modal dialog that is kept between questions, so the radio button
 * checked last time is still checked the next time. ask() blocks in exec() until the dialog closes
 * and then reads the type from the button group.
 */
#include "ImageSel1.h"

#include "widgets/RadioGroup.h"
#include "widgets/WindowPlacement.h"

#include <QPushButton>
#include <QVBoxLayout>

TImageSelectForm1::TImageSelectForm1(const QWidget *owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint),
      m_owner(owner)
{
    setObjectName(QStringLiteral("TImageSelectForm1"));
    setWindowTitle(tr("  Image type"));
    // Item 0, checked at the start, is Emf.
    const RadioGroup types = makeRadioGroup("RadioGroup1", tr(" ｲﾒｰｼﾞﾀｲﾌﾟ "),
                                            {QStringLiteral("EMF"), QStringLiteral("WMF"),
                                             QStringLiteral("BMP"), QStringLiteral("JPG")},
                                            Qt::Horizontal);
    RadioGroup1 = types.box;
    m_items = types.buttons;
    SpeedButton1 = new QPushButton(tr("Ok"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setDefault(true);
    connect(SpeedButton1, &QPushButton::clicked, this, &TImageSelectForm1::SpeedButton1Click);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignHCenter);
    setModal(true);
}

// The checked button's id is cast straight to ImageType, so the captions must stay in the enum's
// order.
TImageSelectForm1::ImageType TImageSelectForm1::imageType() const
{
    return ImageType(m_items->checkedId());
}

TImageSelectForm1::ImageType TImageSelectForm1::ask()
{
    if (m_owner)
        centreOnOwner(*this, *m_owner);
    // The result code is dropped: closing with Esc or the title bar also yields the checked type.
    exec();
    return imageType();
}

void TImageSelectForm1::SpeedButton1Click()
{
    accept();
}
