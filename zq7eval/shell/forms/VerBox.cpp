/*
 * Shows the version box: labels, a logo and a web address from the settings file, and the version
 * read from the program file. The constructor first builds all the controls with design texts,
 * then FormCreate() replaces these step by step, so a failure still leaves a usable box. The
 * content is read once; showOver() and the OK button only show and hide the same window. The
 * address is a plain label, and an event filter gives it its hover colours and its click.
 */
#include "shell/forms/VerBox.h"
#include "shell/forms/VerBoxNames.h"

#include "platform/IniFile.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Ui.h"
#include "shell/DeliveredTexts.h"
#include "shell/GetVersion2.h"
#include "widgets/BgrColour.h"
#include "widgets/WindowPlacement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Read from the top byte down: blue 0xF0 = 240, green 0xCA = 202, red 0xA6 = 166.
constexpr int SkyBlue = 0xF0CAA6; // the settings file's colour format 0x00BBGGRR
constexpr QSize ClientSize(625, 322);
constexpr QSize PictureSize(260, 150);
// The label numbers that take their text from the settings, in the order of settings.HelpLabels.
// Label 7 is left out because it shows the version, so index 6 belongs to label 8.
constexpr int SettingsLabels[] = {1, 2, 3, 4, 5, 6, 8};

QLabel *makeLabel(int number, Qt::Alignment alignment)
{
    auto *label = new QLabel(QStringLiteral("HelpLabel%1").arg(number));
    label->setObjectName(QStringLiteral("HelpLabel%1").arg(number));
    label->setAlignment(alignment);
    label->setWordWrap(true);
    return label;
}

QFont styled(QFont font, bool bold, bool italic, qreal scale = 1.0)
{
    font.setBold(bold);
    font.setItalic(italic);
    // Scales the size in points, so 10 points at 1.2 become 12. The font must have a point size:
    // Qt gives -1 for one that was set in pixels.
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

// Names in the settings file may use the Windows path delimiter.
QString programRelative(const QString &exeDir, const QString &name)
{
    // The two parts are joined without adding a delimiter, so one of them must bring it:
    // "\img\logo.bmp" becomes "/img/logo.bmp" behind the directory. The name is copied first
    // because replace() changes the string in place.
    return exeDir + QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

TVerBoxForm::TVerBoxForm(const ProgramPaths &paths, QString programFilePath, QWidget *parent)
    : QDialog(parent), m_paths(paths), m_programFilePath(std::move(programFilePath))
{
    setObjectName(QLatin1String(VerBoxNames::Window));
    setWindowTitle(tr(" Version Box"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);

    m_url = new QLabel(QStringLiteral("HelpURL"));
    m_url->setObjectName(QLatin1String(VerBoxNames::Url));
    m_url->setAlignment(Qt::AlignCenter);
    m_url->setCursor(Qt::PointingHandCursor);
    m_url->setToolTip(UrlHint());
    // QLabel has no clicked signal, so its mouse events are picked up in eventFilter().
    m_url->installEventFilter(this);
    setUrlColour(Qt::blue);

    auto *columns = new QHBoxLayout;
    columns->addWidget(buildLeftPanel());
    columns->addWidget(buildRightSide(), 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(m_url);

    // Comes last, because FormCreate() writes into labels that the two build functions create.
    Ui::guarded([this] { FormCreate(); });
}

QWidget *TVerBoxForm::buildLeftPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel1"));
    // Without this a plain child widget does not paint its palette's window colour, and the blue
    // would not show.
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, colourFromBgr(SkyBlue));
    panel->setPalette(p);
    // Whole-number arithmetic: 625 * 9 / 20 = 281, which leaves a small margin around the
    // picture's 260.
    panel->setFixedWidth(ClientSize.width() * 9 / 20);

    m_labels[0] = makeLabel(1, Qt::AlignLeft | Qt::AlignTop);
    m_labels[0]->setFont(styled(font(), true, true, 1.2));
    m_labels[1] = makeLabel(2, Qt::AlignLeft);
    m_labels[1]->setFont(styled(font(), false, true));
    m_labels[2] = makeLabel(3, Qt::AlignCenter);
    m_labels[2]->setFont(styled(font(), false, true));
    m_image = new QLabel;
    m_image->setObjectName(QLatin1String(VerBoxNames::Logo));
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setFixedSize(PictureSize);

    auto *column = new QVBoxLayout(panel);
    for (int i = 0; i < 3; ++i)
        column->addWidget(m_labels[i]);
    column->addStretch(1);
    column->addWidget(m_image, 0, Qt::AlignHCenter);
    return panel;
}

QWidget *TVerBoxForm::buildRightSide()
{
    auto *side = new QWidget;
    m_labels[3] = makeLabel(4, Qt::AlignCenter);
    m_labels[4] = makeLabel(5, Qt::AlignCenter);
    m_labels[4]->setFont(styled(font(), true, false, 1.4));
    m_labels[5] = makeLabel(6, Qt::AlignCenter);
    m_labels[6] = makeLabel(7, Qt::AlignCenter);
    // Stands until FormCreate() has read the version, and remains if an earlier step fails.
    m_labels[6]->setText(VersionDesignText);
    m_labels[7] = makeLabel(8, Qt::AlignCenter);
    m_labels[7]->setFont(styled(font(), false, false, 0.85));

    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QLatin1String(VerBoxNames::OkButton));
    connect(ok, &QPushButton::clicked, this, &TVerBoxForm::AbColBitBtn1Click);
    // The picture is compiled into a static library, whose resources are not registered by
    // themselves.
    Q_INIT_RESOURCE(pictures);
    auto *picture = new QLabel;
    picture->setObjectName(QLatin1String(VerBoxNames::Picture));
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/Image2")));

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(picture);
    buttonRow->addSpacing(16);
    buttonRow->addWidget(ok);
    buttonRow->addStretch(1);
    auto *column = new QVBoxLayout(side);
    // Indexes 3 to 6 are labels 4 to 7; label 8 goes below the button row.
    for (int i = 3; i < 7; ++i)
        column->addWidget(m_labels[i]);
    column->addLayout(buttonRow);
    column->addWidget(m_labels[7]);
    return side;
}

void TVerBoxForm::showOver(const QWidget &owner)
{
    centreOnOwner(*this, owner);
    show();
    raise();
    activateWindow();
}

QLabel *TVerBoxForm::HelpLabel(int number) const
{
    // Labels count from 1 and the array from 0; number must be 1 to 8, as it is not checked.
    return m_labels[number - 1];
}

// A failing step skips the rest, so the later controls keep their design texts.
void TVerBoxForm::FormCreate()
{
    IniFile ini(m_paths.SettingsPath);
    const VersionBoxSettings settings = VersionBoxSettings::read(ini);
    // Stored before the picture is loaded, so a click on the address label still has its target
    // when loadPicture() throws, though the label then keeps its design text.
    m_address = settings.URL;
    loadPicture(settings.HelpImage1);
    for (int i = 0; i < int(std::size(SettingsLabels)); ++i)
        HelpLabel(SettingsLabels[i])->setText(DeliveredTexts::shown(settings.HelpLabels[i]));
    ini.updateFile();
    m_url->setText(m_address);
    const TEXEVersionData version = ReadVersionData(m_programFilePath);
    HelpLabel(7)->setText(QStringLiteral("Ver. ") + version.FileVersion);
}

void TVerBoxForm::loadPicture(const QString &name)
{
    const QString path = programRelative(m_paths.ExeDir, name);
    const QPixmap picture(path);
    // QPixmap reports an unreadable file only by being null. Throwing turns that into a message
    // naming the path and ends FormCreate() there.
    if (picture.isNull())
        throw std::runtime_error(
            tr("画像ファイル \"%1\" を読み込めません。").arg(path).toStdString());
    // The picture is fitted inside 260 by 150 without distortion: one of 520 by 150 is halved to
    // 260 by 75 and centred by the label.
    m_image->setPixmap(picture.scaled(PictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TVerBoxForm::setUrlColour(const QColor &colour)
{
    QPalette p = m_url->palette();
    p.setColor(QPalette::WindowText, colour);
    m_url->setPalette(p);
}

void TVerBoxForm::AbColBitBtn1Click()
{
    // Hidden, not destroyed: ProgramWindows owns the box as a member and shows it again at the
    // next request.
    hide();
}

// Only a web address opens; the shell's answer is not checked.
void TVerBoxForm::HelpURLClick()
{
    Shell::openWebAddress(m_address);
}

bool TVerBoxForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_url) {
        switch (event->type()) {
        case QEvent::Enter:
            setUrlColour(Qt::magenta);
            break;
        case QEvent::Leave:
            setUrlColour(Qt::blue);
            break;
        case QEvent::MouseButtonRelease:
            HelpURLClick();
            break;
        default:
            break;
        }
    }
    // The label's events are passed on after the reaction above and not consumed, so the label
    // still handles them itself.
    return QDialog::eventFilter(watched, event);
}
