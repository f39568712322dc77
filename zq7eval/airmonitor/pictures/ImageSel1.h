#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;

// The image-type dialog of the picture export. Whichever way it closes, the export goes on with
// the type chosen; the choice lasts while the program runs.
class TImageSelectForm1 : public QDialog
{
    Q_OBJECT

public:
    enum ImageType
    {
        Emf,
        Wmf,
        Bmp,
        Jpg
    };

    // The dialog is centred on `owner` each time it is shown; it is not the owner's child, so
    // that the owner's look-ups of its controls by name do not find the dialog's.
    explicit TImageSelectForm1(const QWidget *owner);

    ImageType imageType() const;
    // Shows the dialog modally; the result is always OK.
    ImageType ask();

    QGroupBox *RadioGroup1;    // " ｲﾒｰｼﾞﾀｲﾌﾟ ": "EMF", "WMF", "BMP" or "JPG"
    QPushButton *SpeedButton1; // "Ok"

private:
    // "Ok": closes the dialog; the caller reads the checked image type.
    void SpeedButton1Click();

    const QWidget *m_owner;
    QButtonGroup *m_items;
};
