#include "link/LineErrors.h"

#include <utility>

QStringList lineErrorTexts(LineErrors errors)
{
    static const std::pair<LineError, const char16_t *> texts[] = {
        {LineError::Frame, u"ﾌﾚｰﾐﾝｸﾞｴﾗｰが発生しました。"},
        {LineError::RxParity, u"ﾊﾟﾘﾃｨｴﾗｰが発生しました。"},
        {LineError::Overrun, u"ｵｰﾊﾞｰﾗﾝｴﾗｰが発生しました。"},
        {LineError::Break, u"ﾊｰﾄﾞｳｪｱがﾌﾞﾚｰｸ状態を検知しました。"},
        {LineError::IO, u"I/O ｴﾗｰが発生しました。"},
        {LineError::Mode, u"要求したﾓｰﾄﾞはｻﾎﾟｰﾄしていません。"},
        {LineError::RxOver, u"入力ﾊﾞｯﾌｧがｵｰﾊﾞｰﾌﾛｰしました。"},
        {LineError::TxFull, u"出力ﾊﾞｯﾌｧが一杯です。"},
    };
    QStringList result;
    for (const auto &[error, text] : texts) {
        if (errors.testFlag(error))
            result << QString::fromUtf16(text) + QStringLiteral("\r\n");
    }
    return result;
}
