/*
 * Builds the installer window and drives it from start-up to exit. The constructor creates the
 * controls, then FormCreate() reads the settings, fixes the paths and shows the about page. The
 * Back and Next handlers swap the text of one memo and switch the buttons to match; the install
 * handler runs the copy and then ends the application with 0 or 1. m_info, m_variant and m_paths
 * are filled during start-up and only read afterwards. With TextVariant::None the page and install
 * handlers return at once.
 */
#include "install/MainForm1.h"
#include "install/MainForm1Names.h"

#include "install/FolderCopy.h"
#include "platform/IniFile.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The classic desktop background colour the page text was written for.
const QColor desktopBackground(0x3A, 0x6E, 0xA5);
const QColor headerBackground(0x0A, 0x24, 0x6A);
const QSize pictureSize(250, 120);

QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel *label(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Only the Active and Inactive colour groups are changed. The Disabled group keeps its usual
// colour, so the button still looks disabled until the folder page enables it.
void makeBoldBlue(QPushButton *b)
{
    QFont bold = b->font();
    bold.setBold(true);
    b->setFont(bold);
    QPalette palette = b->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, Qt::blue);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::blue);
    b->setPalette(palette);
}

} // namespace

// buildLayout() has to run before FormCreate(), which uses the control pointers that are null
// until then.
TmainForm1::TmainForm1(const QString &programFilePath, QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("mainForm1"));
    setWindowTitle(QStringLiteral("プログラム　インストーラ"));
    setFixedSize(526, 406);
    buildLayout();
    FormCreate(programFilePath);
}

void TmainForm1::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(buildHeader());

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QLatin1String(MainForm1Names::Explanation));
    Memo1->setReadOnly(true);
    // name() gives the colour as "#3a6ea5", a form that style sheets accept.
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: white; }")
                             .arg(desktopBackground.name()));
    auto *memoRow = new QHBoxLayout;
    memoRow->setContentsMargins(8, 0, 8, 0);
    memoRow->addWidget(Memo1);
    // The stretch of 1 gives the memo the height that the header, the button row and the footer
    // leave over.
    layout->addLayout(memoRow, 1);

    Image1 = label(QLatin1String(MainForm1Names::Picture), this);
    Image1->setFixedSize(pictureSize);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 0, 8, 0);
    bottom->addWidget(Image1);
    bottom->addWidget(buildButtons(), 1);
    layout->addLayout(bottom);

    Label4 = label(QLatin1String(MainForm1Names::Footer), this);
    layout->addWidget(Label4);
}

QWidget *TmainForm1::buildHeader()
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("Panel1"));
    header->setFixedHeight(40);
    // Without this a child widget does not paint its palette's Window colour, and the white
    // heading would lose its dark background.
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, headerBackground);
    palette.setColor(QPalette::WindowText, Qt::white);
    header->setPalette(palette);

    Label1 = label(QLatin1String(MainForm1Names::Heading), header);
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    Label1->setFont(bold);
    auto *layout = new QHBoxLayout(header);
    layout->addWidget(Label1);
    return header;
}

QWidget *TmainForm1::buildButtons()
{
    auto *panel = new QWidget(this);
    AbColBitBtn3 =
        button(QStringLiteral("<　戻る"), QLatin1String(MainForm1Names::BackButton), panel);
    AbColBitBtn4 =
        button(QStringLiteral("  次へ　>"), QLatin1String(MainForm1Names::NextButton), panel);
    AbColBitBtn2 =
        button(QStringLiteral("インストール"), QLatin1String(MainForm1Names::InstallButton), panel);
    makeBoldBlue(AbColBitBtn2);
    CheckBox1 = new QCheckBox(QStringLiteral("インストール先フォルダを開く"), panel);
    CheckBox1->setObjectName(QLatin1String(MainForm1Names::OpenFolderBox));
    CheckBox1->setChecked(true);
    AbColBitBtn1 =
        button(QStringLiteral("キャンセル"), QLatin1String(MainForm1Names::CancelButton), panel);

    auto *pageButtons = new QHBoxLayout;
    pageButtons->addWidget(AbColBitBtn3);
    pageButtons->addWidget(AbColBitBtn4);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(pageButtons);
    layout->addWidget(AbColBitBtn2);
    layout->addWidget(CheckBox1, 0, Qt::AlignHCenter);
    layout->addWidget(AbColBitBtn1);

    connect(AbColBitBtn1, &QPushButton::clicked, this, &TmainForm1::AbColBitBtn1Click);
    connect(AbColBitBtn2, &QPushButton::clicked, this, &TmainForm1::AbColBitBtn2Click);
    connect(AbColBitBtn3, &QPushButton::clicked, this, &TmainForm1::AbColBitBtn3Click);
    connect(AbColBitBtn4, &QPushButton::clicked, this, &TmainForm1::AbColBitBtn4Click);
    return panel;
}

// The order matters: the settings come first, because m_variant chooses the language of the later
// messages and m_info supplies the names the paths are built from.
void TmainForm1::FormCreate(const QString &programFilePath)
{
    // Set here as well as in AbColBitBtn3Click(), because that handler returns early for
    // TextVariant::None and the buttons then stay as they are set now.
    AbColBitBtn3->setEnabled(false);
    AbColBitBtn2->setEnabled(false);
    AbColBitBtn4->setEnabled(true);
    readSettings(programFilePath);

    const QString desktop = Shell::desktopFolder();
    // This runs before the event loop starts. main() asks Ui::ending() once the constructor is
    // done and leaves with 1 without showing the window, so the paths and pages may stay unset.
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir()) {
        Ui::showError(InstallTexts::desktopMissing(m_variant, desktop));
        Ui::endApplication(1);
        return;
    }
    m_paths = InstallPaths::build(desktop, QFileInfo(programFilePath).absolutePath(), m_info);
    loadPicture();
    Label1->setText(m_info.title1);
    Label4->setText(m_info.title4);
    centreOnScreen();
    // Start-up shows the first page through the Back handler, so its text and button states are
    // defined in one place.
    AbColBitBtn3Click();
}

void TmainForm1::readSettings(const QString &programFilePath)
{
    const QString path = instInfoPath(programFilePath);
    // A missing file is reported but does not stop the start: IniFile treats it as empty and
    // InstInfo::read() supplies the defaults.
    if (!QFileInfo::exists(path))
        Ui::showError(InstallTexts::settingsMissing(path));
    try {
        m_info = InstInfo::read(IniFile(path));
    } catch (const IniFileError &e) {
        Ui::showError(QString::fromLocal8Bit(e.what()));
        // Reached when the path exists but is no regular file or cannot be opened. An IniFile
        // without a path has no sections, so every field takes its default.
        m_info = InstInfo::read(IniFile(QString()));
    }
    m_variant = textVariant(m_info.place);
}

// The picture's kind follows its file name's extension, as the settings file names it.
void TmainForm1::loadPicture()
{
    QImageReader reader(m_info.image);
    const QImage picture = reader.read();
    // A picture that cannot be read is reported and start-up goes on with Image1 left empty.
    if (picture.isNull()) {
        Ui::showError(InstallTexts::pictureNotShown(
            m_variant, QFileInfo(m_info.image).absoluteFilePath(), reader.errorString()));
        return;
    }
    // Fits the picture into the label without distorting it, enlarging small ones too: 500 x 120
    // becomes 250 x 60, and 100 x 40 becomes 250 x 100.
    Image1->setPixmap(QPixmap::fromImage(
        picture.scaled(pictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Works before the window is shown because its size is already fixed. On an available area of 1920
// x 1040 at (0, 0) the centre is (959, 519), which puts the 526 x 406 window at (697, 317).
void TmainForm1::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TmainForm1::showPage(const QStringList &lines)
{
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TmainForm1::AbColBitBtn1Click()
{
    Ui::endApplication(0);
}

void TmainForm1::AbColBitBtn3Click()
{
    if (m_variant == TextVariant::None)
        return;
    Memo1->clear();
    AbColBitBtn2->setEnabled(false);
    showPage(InstallTexts::aboutPage(m_variant, m_info));
    AbColBitBtn3->setEnabled(false);
    AbColBitBtn4->setEnabled(true);
}

// The one handler that enables the install button, so the user has seen the target folder before
// anything is copied. Going back disables it again.
void TmainForm1::AbColBitBtn4Click()
{
    if (m_variant == TextVariant::None)
        return;
    showPage(InstallTexts::folderPage(m_variant, m_info, m_paths.installedFolder));
    AbColBitBtn2->setEnabled(true);
    AbColBitBtn3->setEnabled(true);
    AbColBitBtn4->setEnabled(false);
}

void TmainForm1::AbColBitBtn2Click()
{
    if (m_variant == TextVariant::None)
        return;
    // Set only when install() returns. If it is left by an exception, done stays false and the
    // exit code is 1.
    bool done = false;
    Ui::guarded([&] { done = install(); });
    Ui::endApplication(done ? 0 : 1);
}

// Each step yields an error text, empty for success, and runs only while problem is still empty,
// so the first failure skips the rest. The check of the paths comes first, before anything on disk
// is touched; the destination must exist before the copy, and the copied settings file before its
// write protection can go.
bool TmainForm1::install()
{
    QString problem;
    if (const auto outside = m_paths.outside())
        problem = InstallTexts::outsideFolder(m_variant, outside->path, outside->folder);
    if (problem.isEmpty())
        problem = FolderCopy::createFolder(m_paths.desktop, m_paths.destination);
    if (problem.isEmpty())
        problem = FolderCopy::copyInto(m_paths.source, m_paths.destination);
    if (problem.isEmpty())
        problem = FolderCopy::clearWriteProtection(m_paths.installedSettingsFile);
    // Two boxes follow each other: first the particular reason, then the general result.
    if (!problem.isEmpty()) {
        Ui::showError(InstallTexts::copyFailed(m_variant, problem));
        Ui::message(InstallTexts::failed(m_variant));
        return false;
    }
    Ui::message(InstallTexts::installed(m_variant));
    if (m_variant == TextVariant::Japan && CheckBox1->isChecked())
        Shell::openFolder(m_paths.installedFolder);
    return true;
}

// Qt does not count a Qt::Tool window when it decides whether the last window has closed, so
// closing this one has to end the application explicitly.
void TmainForm1::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    Ui::endApplication(0);
}
