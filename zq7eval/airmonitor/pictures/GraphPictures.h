#pragma once

#include "pictures/ImageSel1.h"

#include <QObject>

#include <functional>
#include <memory>

class ChartView;

// The Air monitor's picture handlers: the shown chart saved as EMF, WMF, BMP or JPEG, printed,
// or copied to the clipboard as the options' clipboard image type says. Every picture comes
// from the chart's one render path.
class GraphPictures : public QObject
{
    Q_OBJECT

public:
    struct Sources
    {
        std::function<ChartView *()> shownChart;       // the chart of the shown sub-page
        std::function<ChartView *()> monitorModeChart; // nullptr on the console page
        std::function<QString()> fileName;             // the file-name box Edit5
        std::function<int()> clipboardImageType;       // 0 EMF, 1 WMF, 2 BMP
    };

    // The image-type dialog is centred on `owner`.
    GraphPictures(const QWidget *owner, Sources sources);
    ~GraphPictures() override;

    TImageSelectForm1 *imageSelectForm() const { return m_imageSelect.get(); }

    // "ｸﾞﾗﾌを画像ﾌｧｲﾙとして保存" (Ctrl+G): the shown chart as EMF, WMF, BMP or JPEG.
    void Saveimagefile2Click();
    // "ｸﾞﾗﾌ印刷" (Ctrl+P): prints the shown chart.
    void Printgraph2Click();
    // "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ" (Ctrl+C): the shown chart as the settings' clipboard image type.
    void Copytoclipboard1Click();

private:
    void save(ChartView &chart, TImageSelectForm1::ImageType type, const QString &path);

    Sources m_sources;
    std::unique_ptr<TImageSelectForm1> m_imageSelect;
};
