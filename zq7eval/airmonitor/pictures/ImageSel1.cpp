#include "ImageSel1.h"

#include "CentreOnOwner.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TImageSelectForm1::TImageSelectForm1(const QWidget *owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint),
      m_owner(owner)
{
    setObjectName(QStringLiteral("TImageSelectForm1"));
    setWindowTitle(QStringLiteral("  Image type"));
    RadioGroup1 = new QGroupBox(QStringLiteral(" ｲﾒｰｼﾞﾀｲﾌﾟ "), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    m_items = new QButtonGroup(this);
    auto *columns = new QHBoxLayout(RadioGroup1);
    const QStringList names{QStringLiteral("EMF"), QStringLiteral("WMF"), QStringLiteral("BMP"),
                            QStringLiteral("JPG")};
    for (int i = 0; i < names.size(); ++i) {
        auto *item = new QRadioButton(names[i], RadioGroup1);
        m_items->addButton(item, i);
        columns->addWidget(item);
    }
    m_items->button(Emf)->setChecked(true);
    SpeedButton1 = new QPushButton(QStringLiteral("Ok"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setDefault(true);
    connect(SpeedButton1, &QPushButton::clicked, this, &TImageSelectForm1::SpeedButton1Click);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignHCenter);
    setModal(true);
}

TImageSelectForm1::ImageType TImageSelectForm1::imageType() const
{
    return ImageType(m_items->checkedId());
}

TImageSelectForm1::ImageType TImageSelectForm1::ask()
{
    centreOnOwner(*this, m_owner);
    exec();
    return imageType();
}

void TImageSelectForm1::SpeedButton1Click()
{
    accept();
}
