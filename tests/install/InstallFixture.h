#pragma once

#include "RecordingUi.h"
#include "install/MainForm1.h"
#include "install/MainForm1Names.h"
#include "platform/TextEncoding.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

// Records the folders the installer asks the desktop to open.
class OpenedFolders : public QObject
{
    Q_OBJECT

public:
    OpenedFolders() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedFolders() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QStringList paths;

public slots:
    void open(const QUrl &url) { paths << url.toLocalFile(); }
};

// The folder names of the installer's settings file.
struct Folders
{
    QString destination = QStringLiteral("Kit");
    QString source = QStringLiteral("Eval");
    QString iniFile = QStringLiteral("zq7eval.ini");
};

// A session of its own for each test: a home folder with a desktop (found through HOME and the
// XDG settings, as the desktop session would), and a package folder holding the installer's
// settings file, its picture and the folder it copies.
class InstallFixture : public ::testing::Test
{
protected:
    InstallFixture()
    {
        home = root.filePath(QStringLiteral("home"));
        desktop = home + QStringLiteral("/Desktop");
        package = root.filePath(QStringLiteral("package"));
        QDir().mkpath(desktop);
        QDir().mkpath(package);
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        qunsetenv("XDG_DESKTOP_DIR");
    }

    // A settings file with DestinationFolder "Kit" and SourceFolder "Eval" unless told otherwise.
    void writeSettings(const QString &place, const QString &image = QString(),
                       const Folders &folders = Folders())
    {
        const QString text = QStringLiteral("[InstInfo]\r\nPlace=%1\r\nDestinationFolder=%3\r\n"
                                            "SourceFolder=%4\r\nIniFile=%5\r\n"
                                            "Image=%2\r\nTitle1=見出し\r\nTitle4=Footer\r\n"
                                            "Title5=First line\r\nTitle6=Last line\r\n")
                                 .arg(place, image.isEmpty() ? picturePath() : image,
                                      folders.destination, folders.source, folders.iniFile);
        writeFile(package + QStringLiteral("/Install.ini"), TextEncoding::toCp932(text));
    }
    QString picturePath() const { return package + QStringLiteral("/picture.bmp"); }
    void writePicture(const QString &path)
    {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(path));
    }
    // The program folder that is copied: settings file and a Help page.
    void writeSource(const QByteArray &settings = "[Information]\r\ndestination=Japan\r\n")
    {
        QDir().mkpath(package + QStringLiteral("/Eval/Help"));
        writeFile(sourceFile(QStringLiteral("zq7eval.ini")), settings);
        writeFile(sourceFile(QStringLiteral("Help/使い方.html")), "<p>help</p>");
    }
    QString sourceFile(const QString &name) const
    {
        return package + QStringLiteral("/Eval/") + name;
    }
    QString installedFile(const QString &name) const
    {
        return desktop + QStringLiteral("/Kit/Eval/") + name;
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
    }
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    TmainForm1 &start()
    {
        form = std::make_unique<TmainForm1>(package + QStringLiteral("/Install"));
        return *form;
    }
    QPushButton *button(const char *name) const { return form->findChild<QPushButton *>(name); }
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    QStringList page() const
    {
        const QString text =
            form->findChild<QPlainTextEdit *>(MainForm1Names::Explanation)->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    // Next, then Install: the whole wizard as a user goes through it.
    void install()
    {
        start();
        click(MainForm1Names::NextButton);
        click(MainForm1Names::InstallButton);
    }

    QTemporaryDir root;
    QString home;
    QString desktop;
    QString package;
    RecordingUi ui;
    OpenedFolders opened;
    std::unique_ptr<TmainForm1> form;
};
