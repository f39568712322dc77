/*
 * Runs the chart picture handlers and the picture viewer with no user present, and checks what
 * ends up in files, on the clipboard, in a PDF or on screen. The file and printer dialogs are
 * answered by installed callbacks, while the modal image-type dialog is answered by a zero-delay
 * timer queued before the click that opens it. A test picks its chart and paths through fixture
 * members, which the callbacks read at the moment of the call, and then looks at the results and
 * the recorded errors. The viewer tests extend the same fixture and load metafiles drawn from a
 * chart.
 */
#include "ChartPictureFixture.h"
#include "RecordingUi.h"
#include "airmonitor/forms/ChartView.h"
#include "metafile/MetafileDevice.h"
#include "pictures/GraphPictures.h"
#include "pictures/ImageView1.h"
#include "platform/ui/Dialogs.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Two charts as the Air monitor page shows them, the picture handlers over them, and the
// dialogs answered by the test.
class PicturesFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        setUpBarChart(chart1.model());
        setUpBarChart(chart2.model());
        chart2.model().setTitleLine(0, QStringLiteral("時間ドメイン"));
        chart1.resize(ChartSize);
        chart2.resize(500, 300);
        // The request is recorded before the answer is given, so a test can check it even when the
        // answer is an empty path, which acts as a cancelled dialog.
        Dialogs::setSaveFileAnswer([this](const Dialogs::FileRequest &request) {
            saveRequests.push_back(request);
            return savePath;
        });
        Dialogs::setOpenFileAnswer([this](const Dialogs::FileRequest &request) {
            openRequests.push_back(request);
            return openPath;
        });
    }

    // The answers capture this fixture and, in the printing test, a local path by reference, so
    // they must not stay installed once the test is over.
    void TearDown() override
    {
        Dialogs::setSaveFileAnswer({});
        Dialogs::setOpenFileAnswer({});
        Dialogs::setPrinterAnswer({});
    }

    // Answers the modal image-type dialog with a type, closing it by its close box.
    void chooseImageType(TImageSelectForm1::ImageType type)
    {
        // Has to be queued before the click: the modal dialog runs its own event loop, and the
        // timer fires inside that loop, when the form is there to be answered.
        QTimer::singleShot(0, [this, type] {
            auto *form = pictures.imageSelectForm();
            // The enum value is the index into the buttons as findChildren lists them, so the
            // buttons must keep the order of ImageType.
            form->RadioGroup1->findChildren<QRadioButton *>()[type]->setChecked(true);
            form->close();
        });
    }

    // Returns the path whether or not a file was written there, so the caller has to check the
    // result itself.
    QString exportAs(TImageSelectForm1::ImageType type, const QString &name)
    {
        savePath = dir.filePath(name);
        chooseImageType(type);
        pictures.Saveimagefile2Click();
        return savePath;
    }

    RecordingUi ui;
    QTemporaryDir dir;
    ChartView chart1;
    ChartView chart2;
    // Export takes the chart in shown, copying takes the one in monitored; a null monitored means
    // there is nothing to copy.
    ChartView *shown = &chart1;
    ChartView *monitored = &chart1;
    // 0 puts EMF together with a bitmap on the clipboard, 1 puts WMF there, and 2 a bitmap without
    // EMF.
    int clipboardType = 0;
    QString savePath;
    QString openPath;
    std::vector<Dialogs::FileRequest> saveRequests;
    std::vector<Dialogs::FileRequest> openRequests;
    QWidget owner;
    // Declared last because it is given the owner's address and callbacks into the members above;
    // members are destroyed in reverse order, so these outlive it.
    GraphPictures pictures{&owner,
                           {[this] { return shown; }, [this] { return monitored; },
                            [] { return QStringLiteral("test"); },
                            [this] { return clipboardType; }}};
};

TEST_F(PicturesFixture, ExportProposesTheFileNameBoxWithTheTypesSuffixInTheProgramFolder)
{
    const struct
    {
        TImageSelectForm1::ImageType type;
        const char *title;
        const char *name;
        const char *filter;
    } cases[] = {
        {TImageSelectForm1::Emf, "Graph save as EMF", "test.emf", "AirMonitor EMF files (*.emf)"},
        {TImageSelectForm1::Wmf, "Graph save as WMF", "test.wmf", "AirMonitor WMF files (*.wmf)"},
        {TImageSelectForm1::Bmp, "Graph save as BMP", "test.bmp", "AirMonitor BMP files (*.bmp)"},
        {TImageSelectForm1::Jpg, "Graph save as JPEG", "test.jpg", "AirMonitor JPEG files (*.jpg)"},
    };
    for (const auto &c : cases) {
        // Without the clearing, the second case would find two requests and fail the size check.
        saveRequests.clear();
        savePath.clear(); // cancelled: nothing is written
        chooseImageType(c.type);
        pictures.Saveimagefile2Click();
        ASSERT_EQ(saveRequests.size(), 1u) << c.title;
        EXPECT_EQ(saveRequests[0].title, QString::fromLatin1(c.title));
        // The base name comes from the third callback: "test" plus the suffix of the chosen type,
        // so Jpg gives test.jpg.
        EXPECT_EQ(saveRequests[0].proposedName, QString::fromLatin1(c.name));
        EXPECT_EQ(saveRequests[0].filter, QString::fromLatin1(c.filter));
        EXPECT_EQ(saveRequests[0].folder, QCoreApplication::applicationDirPath());
    }
    EXPECT_TRUE(ui.errors.isEmpty());
}

TEST_F(PicturesFixture, ImageTypeChoiceLastsAndClosingTheDialogStillExports)
{
    exportAs(TImageSelectForm1::Wmf, QStringLiteral("first.wmf"));
    // Closed by its close box without touching the choice: the type last chosen is taken.
    QTimer::singleShot(0, [this] { pictures.imageSelectForm()->close(); });
    // Set after the first export, since exportAs leaves savePath at first.wmf.
    savePath = dir.filePath(QStringLiteral("second.wmf"));
    pictures.Saveimagefile2Click();
    EXPECT_EQ(saveRequests.back().title, QStringLiteral("Graph save as WMF"));
    // The content is parsed too, because the name second.wmf would be the same whatever format had
    // been written.
    EXPECT_TRUE(WmfPicture::fromBytes([&] {
                    QFile f(savePath);
                    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                }())
                    .has_value());
}

TEST_F(PicturesFixture, BitmapsHaveTheChartsOnScreenSizeAndJpegStaysOnTheClipboard)
{
    shown = &chart2;
    const QImage bmp(exportAs(TImageSelectForm1::Bmp, QStringLiteral("chart.bmp")));
    EXPECT_EQ(bmp.size(), chart2.size());
    // BMP keeps the pixels, so the match must be almost exact; the JPEG below is lossy and gets
    // the lower bound of 0.95.
    EXPECT_GE(similarity(bmp, chart2.renderImage()), 0.99);

    const QImage jpeg(exportAs(TImageSelectForm1::Jpg, QStringLiteral("chart.jpg")));
    EXPECT_EQ(jpeg.size(), chart2.size());
    EXPECT_GE(similarity(jpeg, chart2.renderImage()), 0.95);
    // The JPEG is made by way of the clipboard, so the export replaces what the clipboard held
    // before.
    EXPECT_EQ(QApplication::clipboard()->image().size(), chart2.size());
}

// Another program takes the clipboard as soon as the chart is put there: the JPEG cannot be made.
TEST_F(PicturesFixture, JpegExportSaysSoWhenTheClipboardCannotGiveTheChartBack)
{
    QClipboard *clipboard = QApplication::clipboard();
    // clear() changes the clipboard again and so leads to another dataChanged; the single-shot
    // connection keeps the handler from being called a second time.
    QObject::connect(
        clipboard, &QClipboard::dataChanged, clipboard, [clipboard] { clipboard->clear(); },
        Qt::SingleShotConnection);
    exportAs(TImageSelectForm1::Jpg, QStringLiteral("chart.jpg"));
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors[0].startsWith("Unsupported clipboard format"))
        << ui.errors[0].toStdString();
    EXPECT_TRUE(ui.errors[0].contains(dir.filePath("chart.jpg")));
    EXPECT_FALSE(QFile::exists(dir.filePath("chart.jpg")));
}

TEST_F(PicturesFixture, AFileThatCannotBeWrittenShowsTheErrorAndNothingElseChanges)
{
    // The folders in this path do not exist, so the file cannot be opened for writing.
    exportAs(TImageSelectForm1::Emf, QStringLiteral("no/such/folder/chart.emf"));
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors[0].contains(QStringLiteral("chart.emf")));
    EXPECT_FALSE(ui.ended);
}

// Built as the program builds it, without a parent: shown centred on the owner all the same.
TEST_F(PicturesFixture, ImageTypeDialogIsCentredOnItsOwner)
{
    owner.setGeometry(120, 90, 560, 420);
    owner.show();
    QPoint centre;
    // The position has to be read while the modal dialog is up, because the click below returns
    // only after the dialog has closed.
    QTimer::singleShot(0, [this, &centre] {
        centre = pictures.imageSelectForm()->frameGeometry().center();
        pictures.imageSelectForm()->close();
    });
    savePath.clear();
    pictures.Saveimagefile2Click();
    EXPECT_EQ(pictures.imageSelectForm()->parentWidget(), nullptr);
    // Within the frame's margins, which a window learns only once it is shown.
    EXPECT_LE((centre - owner.frameGeometry().center()).manhattanLength(), 8);
}

TEST_F(PicturesFixture, ClipboardCopyFollowsTheClipboardImageType)
{
    monitored = &chart2;
    clipboardType = 2;
    pictures.Copytoclipboard1Click();
    // Fetched anew after each copy, as the data object belongs to the clipboard and is replaced by
    // the next copy.
    const QMimeData *bitmap = QApplication::clipboard()->mimeData();
    EXPECT_FALSE(bitmap->hasFormat(QStringLiteral("image/emf")));
    EXPECT_EQ(QApplication::clipboard()->image().size(), chart2.size());

    clipboardType = 0;
    pictures.Copytoclipboard1Click();
    const QMimeData *emf = QApplication::clipboard()->mimeData();
    EXPECT_TRUE(EmfPicture::fromBytes(emf->data(QStringLiteral("image/emf"))).has_value());
    // The same EMF bytes are offered under both format names.
    EXPECT_EQ(emf->data(QStringLiteral("image/x-emf")), emf->data(QStringLiteral("image/emf")));
    EXPECT_EQ(QApplication::clipboard()->image().size(), chart2.size());

    clipboardType = 1;
    pictures.Copytoclipboard1Click();
    EXPECT_TRUE(WmfPicture::fromBytes(
                    QApplication::clipboard()->mimeData()->data(QStringLiteral("image/wmf")))
                    .has_value());
}

TEST_F(PicturesFixture, NothingIsCopiedFromTheConsolePage)
{
    // A known text is put there first, so that an unwanted copy would show as its loss.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    monitored = nullptr;
    pictures.Copytoclipboard1Click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(PicturesFixture, PrintingDrawsTheWholeChartOnOnePage)
{
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    // Printing goes to a PDF file, so no printer is needed; returning true accepts the dialog.
    Dialogs::setPrinterAnswer([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    pictures.Printgraph2Click();

    QProcess render;
    // The pdftoppm program must be installed. It writes one PNG per page, so counting the
    // page*.png files counts the printed pages.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf,
                  dir.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitCode(), 0);
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.png")});
    ASSERT_EQ(pages.size(), 1);
    const QImage page(dir.filePath(pages[0]));
    // The chart's gradient and bars make the top of the page far from white.
    int coloured = 0;
    for (int y = 0; y < page.height() / 3; ++y)
        for (int x = 0; x < page.width(); ++x)
            coloured += page.pixelColor(x, y).lightness() < 200;
    // The scan covers the top third, so a thirtieth of the whole page is a tenth of what was
    // scanned: on a page of 400 by 600 pixels, more than 8,000 of 80,000 must be darker than
    // lightness 200.
    EXPECT_GT(coloured, page.width() * page.height() / 30);
}

// Adds a viewer, and writes its metafiles directly from the chart's rendering, without going
// through the export handler and its dialogs.
class ViewerFixture : public PicturesFixture
{
protected:
    QString writeChart(MetafileFormat format, const QString &name)
    {
        const QString path = dir.filePath(name);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a QString.
        EXPECT_TRUE(writeMetafile(path, format, chart1.size(), [&](QPainter &painter) {
            chart1.render(painter, chart1.rect());
        }));
        return path;
    }

    void openInViewer(const QString &path)
    {
        // Set before the button is clicked, because the open-file answer reads it at that moment.
        openPath = path;
        viewer.open();
        viewer.ToolButton1Click();
    }

    // Redraws the loaded picture at its own size on a white ground, which gives an image that can
    // be compared with the chart's rendering.
    QImage shownPicture()
    {
        QImage image(viewer.Image1->picture().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        viewer.Image1->picture().draw(painter, QRectF(image.rect()));
        return image;
    }

    // The owner is a member of the base class, so it is built before the viewer and destroyed
    // after it.
    TImageViewForm1 viewer{&owner};
};

TEST_F(ViewerFixture, OurMetafilesShowAsTheChartOnScreen)
{
    for (const auto &[format, name] : {std::pair{MetafileFormat::Emf, "chart.emf"},
                                       std::pair{MetafileFormat::Wmf, "chart.wmf"}}) {
        openInViewer(writeChart(format, QString::fromLatin1(name)));
        EXPECT_EQ(viewer.windowTitle(), QString::fromLatin1(name));
        EXPECT_EQ(viewer.Image1->picture().size(), chart1.size()) << name;
        EXPECT_GE(similarity(shownPicture(), chart1.renderImage()), 0.95) << name;
    }
    EXPECT_TRUE(ui.errors.isEmpty());
}

TEST_F(ViewerFixture, OpensCentredOnItsOwnerWithTheFilterAndTheProgramFolder)
{
    owner.setGeometry(140, 100, 520, 380);
    owner.show();
    // The empty path cancels the choice, yet the request is recorded and the viewer stays open for
    // the geometry checks.
    openInViewer(QString());
    ASSERT_EQ(openRequests.size(), 1u);
    EXPECT_EQ(openRequests[0].folder, QCoreApplication::applicationDirPath());
    EXPECT_TRUE(openRequests[0].proposedName.isEmpty());
    EXPECT_EQ(openRequests[0].filter, QStringLiteral("Imagefiles (*.emf, *.wmf, *.bmp, *.jpg)"));
    EXPECT_EQ(openRequests[0].patterns, QStringLiteral("*.emf *.wmf *.bmp *.jpg"));
    EXPECT_EQ(viewer.size(), QSize(892, 525));
    EXPECT_EQ(viewer.parentWidget(), nullptr);
    // Over the owner's middle as far as the screen allows: the viewer is wider than the test's
    // screen.
    QRect centred(QPoint(), viewer.frameGeometry().size());
    centred.moveCenter(owner.frameGeometry().center());
    const QRect expected = keptInside(centred, viewer.screen()->availableGeometry());
    EXPECT_LE((viewer.frameGeometry().center() - expected.center()).manhattanLength(), 8);
}

TEST_F(ViewerFixture, ClosingEmptiesThePictureAndReopeningWithoutClosingKeepsIt)
{
    openInViewer(writeChart(MetafileFormat::Emf, QStringLiteral("chart.emf")));
    // A second open() without closing leaves the picture in place; once ToolButton3Click has
    // closed the viewer, the next open() starts empty.
    viewer.open();
    EXPECT_FALSE(viewer.Image1->picture().isNull());
    viewer.ToolButton3Click();
    viewer.open();
    EXPECT_TRUE(viewer.Image1->picture().isNull());
}

TEST_F(ViewerFixture, AnUnreadableFileShowsTheErrorAndTheViewerStaysUsable)
{
    QFile bad(dir.filePath(QStringLiteral("bad.wmf")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The space after \x9A ends the escape; a hex digit in its place would be read as part of the
    // number.
    bad.write("\xD7\xCD\xC6\x9A this is no picture");
    // Closing flushes the bytes to disk before the viewer opens the file by name.
    bad.close();
    openInViewer(bad.fileName());
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors[0].contains(QStringLiteral("bad.wmf")));

    // The viewer that has just failed must still load a readable file.
    openInViewer(writeChart(MetafileFormat::Wmf, QStringLiteral("good.wmf")));
    EXPECT_FALSE(viewer.Image1->picture().isNull());
}

TEST_F(ViewerFixture, CopyPutsThePictureInItsOwnFormat)
{
    openInViewer(writeChart(MetafileFormat::Wmf, QStringLiteral("chart.wmf")));
    viewer.CopytoclipBoard1Click();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/wmf")));
    EXPECT_TRUE(data->hasImage());
}

} // namespace
