/*
 * Turns a set of line error flags into translated console texts, one for each flag set.
 */
#include "link/LineErrors.h"

#include <QCoreApplication>

#include <utility>

QStringList lineErrorTexts(LineErrors errors)
{
    // The table's order is the output order: Frame and Overrun together (0x05) give the framing
    // text first. QT_TRANSLATE_NOOP only marks a text for translation; the lookup below must use
    // the same "LineErrors" context to find it.
    static const std::pair<LineError, const char *> texts[] = {
        {LineError::Frame, QT_TRANSLATE_NOOP("LineErrors", "ﾌﾚｰﾐﾝｸﾞｴﾗｰが発生しました。")},
        {LineError::RxParity, QT_TRANSLATE_NOOP("LineErrors", "ﾊﾟﾘﾃｨｴﾗｰが発生しました。")},
        {LineError::Overrun, QT_TRANSLATE_NOOP("LineErrors", "ｵｰﾊﾞｰﾗﾝｴﾗｰが発生しました。")},
        {LineError::Break, QT_TRANSLATE_NOOP("LineErrors", "ﾊｰﾄﾞｳｪｱがﾌﾞﾚｰｸ状態を検知しました。")},
        {LineError::IO, QT_TRANSLATE_NOOP("LineErrors", "I/O ｴﾗｰが発生しました。")},
        {LineError::Mode, QT_TRANSLATE_NOOP("LineErrors", "要求したﾓｰﾄﾞはｻﾎﾟｰﾄしていません。")},
        {LineError::RxOver, QT_TRANSLATE_NOOP("LineErrors", "入力ﾊﾞｯﾌｧがｵｰﾊﾞｰﾌﾛｰしました。")},
        {LineError::TxFull, QT_TRANSLATE_NOOP("LineErrors", "出力ﾊﾞｯﾌｧが一杯です。")},
    };
    QStringList result;
    for (const auto &[error, text] : texts) {
        if (errors.testFlag(error))
            result << QCoreApplication::translate("LineErrors", text) + QStringLiteral("\r\n");
    }
    return result;
}
