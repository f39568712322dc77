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

    explicit TImageSelectForm1(QWidget *owner);

    ImageType imageType() const;
    // Shows the dialog modally; the result is always OK.
    ImageType ask();

    QGroupBox *RadioGroup1;
    QPushButton *SpeedButton1;

private:
    // "Ok": closes the dialog; the caller reads the checked image type.
    void SpeedButton1Click();

    QButtonGroup *m_items;
};
