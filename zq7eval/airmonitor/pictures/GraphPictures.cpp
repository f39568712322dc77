/*
 * Saves, prints or copies a monitor chart, drawing it anew for each output at the moment of the
 * request. The handlers ask m_sources for the chart and end quietly when it gives none; the type,
 * path or printer is settled before any output is made. Saving and printing do their work inside
 * Ui::guarded, as failures there are thrown as exceptions. Metafiles get the chart's drawing
 * through drawingOf(), while bitmaps come from renderImage().
 */
#include "GraphPictures.h"

#include "ClipboardPicture.h"
#include "airmonitor/forms/ChartView.h"
#include "metafile/MetafileDevice.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <array>
#include <stdexcept>

namespace {

struct SaveChoice
{
    const char *title;
    const char *suffix;
    const char *filter;
};

// Indexed by TImageSelectForm1::ImageType, so the rows must keep that enum's order: Jpg is 3 and
// picks the ".jpg" row. The texts are only marked for translation here; tr() looks them up when
// the file dialog is opened.
constexpr std::array<SaveChoice, 4> SaveChoices{{
    {QT_TRANSLATE_NOOP("GraphPictures", "Graph save as EMF"), ".emf",
     QT_TRANSLATE_NOOP("GraphPictures", "AirMonitor EMF files (*.emf)")},
    {QT_TRANSLATE_NOOP("GraphPictures", "Graph save as WMF"), ".wmf",
     QT_TRANSLATE_NOOP("GraphPictures", "AirMonitor WMF files (*.wmf)")},
    {QT_TRANSLATE_NOOP("GraphPictures", "Graph save as BMP"), ".bmp",
     QT_TRANSLATE_NOOP("GraphPictures", "AirMonitor BMP files (*.bmp)")},
    {QT_TRANSLATE_NOOP("GraphPictures", "Graph save as JPEG"), ".jpg",
     QT_TRANSLATE_NOOP("GraphPictures", "AirMonitor JPEG files (*.jpg)")},
}};

// The returned drawing refers to the chart and does not copy it, so it must not outlive the chart.
MetafileDrawing drawingOf(const ChartView &chart)
{
    return [&chart](QPainter &painter) { chart.render(painter, chart.rect()); };
}

[[noreturn]] void cannotWrite(const QString &path)
{
    throw std::runtime_error(QStringLiteral("Cannot create file \"%1\".").arg(path).toStdString());
}

} // namespace

GraphPictures::GraphPictures(const QWidget *owner, Sources sources)
    : m_sources(std::move(sources)), m_imageSelect(std::make_unique<TImageSelectForm1>(owner))
{
}

GraphPictures::~GraphPictures() = default;

void GraphPictures::Saveimagefile2Click()
{
    ChartView *chart = m_sources.shownChart();
    if (!chart)
        return;
    const TImageSelectForm1::ImageType type = m_imageSelect->ask();
    const SaveChoice &choice = SaveChoices[type];
    const QString path = Dialogs::askSaveFile(
        {tr(choice.title), QCoreApplication::applicationDirPath(),
         m_sources.fileName() + QLatin1String(choice.suffix), tr(choice.filter)});
    if (path.isEmpty())
        return;
    Ui::guarded([&] { save(*chart, type, path); });
}

void GraphPictures::save(ChartView &chart, TImageSelectForm1::ImageType type, const QString &path)
{
    switch (type) {
    case TImageSelectForm1::Emf:
    case TImageSelectForm1::Wmf: {
        const MetafileFormat format =
            type == TImageSelectForm1::Emf ? MetafileFormat::Emf : MetafileFormat::Wmf;
        if (!writeMetafile(path, format, chart.size(), drawingOf(chart)))
            cannotWrite(path);
        return;
    }
    case TImageSelectForm1::Bmp:
        if (!chart.renderImage().save(path, "BMP"))
            cannotWrite(path);
        return;
    case TImageSelectForm1::Jpg: {
        // The chart goes to the clipboard as a bitmap first, and stays there.
        QApplication::clipboard()->setImage(chart.renderImage());
        const QImage picture = QApplication::clipboard()->image();
        // Checked before the file is written, so a clipboard that gives no image back leaves an
        // existing file at this path as it was.
        if (picture.isNull())
            throw std::runtime_error(
                QStringLiteral("Unsupported clipboard format: the graph could not be taken back "
                               "from the clipboard, so \"%1\" was not written.")
                    .arg(path)
                    .toStdString());
        if (!picture.save(path, "JPG"))
            cannotWrite(path);
        return;
    }
    }
}

void GraphPictures::Printgraph2Click()
{
    ChartView *chart = m_sources.shownChart();
    if (!chart)
        return;
    QPrinter printer;
    if (!Dialogs::askPrinter(printer))
        return;
    Ui::guarded([&] {
        // Declared inside the lambda so that its destructor ends the print job while the printer
        // still exists.
        QPainter painter;
        if (!painter.begin(&printer))
            throw std::runtime_error("Printer is not currently printing.");
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        // The largest size in the chart's proportions that fits the page: a chart of 800 x 400 on
        // a page of 2000 x 3000 prints at 2000 x 1000. Viewport and window together do the
        // scaling, so render() still works in the chart's own coordinates.
        const QSize size = chart->size().scaled(page.size(), Qt::KeepAspectRatio);
        painter.setViewport(QRect(QPoint(0, 0), size));
        painter.setWindow(chart->rect());
        chart->render(painter, chart->rect());
    });
}

void GraphPictures::Copytoclipboard1Click()
{
    ChartView *chart = m_sources.monitorModeChart();
    if (!chart)
        return;
    const QImage bitmap = chart->renderImage();
    const int type = m_sources.clipboardImageType();
    // The settings number is not ClipboardMetafile's value: 0 means EMF here but None there, so it
    // is mapped and not cast.
    if (type == 0 || type == 1) {
        const MetafileFormat format = type == 0 ? MetafileFormat::Emf : MetafileFormat::Wmf;
        const ClipboardMetafile kind = type == 0 ? ClipboardMetafile::Emf : ClipboardMetafile::Wmf;
        QApplication::clipboard()->setMimeData(clipboardPicture(
            kind, metafileBytes(format, chart->size(), drawingOf(*chart)), bitmap));
        return;
    }
    QApplication::clipboard()->setMimeData(clipboardPicture(ClipboardMetafile::None, {}, bitmap));
}
