#include "Icon/LogoIcon.h"

#include "Icon/Icon.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>

LogoIcon::LogoIcon(int size, QWidget* parent) : QWidget(parent), m_size(size)
{
    setFixedSize(size, size);
    setAccessibleName(hasLogo() ? QCoreApplication::translate("Icon", "Galvorin Everline logo")
                                : fallback().accessibleName());
}

const QImage& LogoIcon::logo(qreal ratio)
{
    if (ratio > 1) {
        static const QImage twice(QStringLiteral(":/Logo@2x.png"));
        return twice;
    }
    static const QImage once(QStringLiteral(":/Logo.png"));
    return once;
}

bool LogoIcon::hasLogo()
{
    // Without decoding it: the window is made before its first paint.
    static const bool carried = QFile::exists(QStringLiteral(":/Logo.png"));
    return carried;
}

void LogoIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF box = rect();
    if (!hasLogo()) {
        fallback().paint(painter, box, palette());
        return;
    }
    // The picture made for this size is drawn as it is; another size is scaled once with a
    // high-quality filter, a painter's own scaling being only bilinear.
    const qreal ratio = devicePixelRatioF();
    const QImage& source = logo(ratio);
    const QSize target = source.size().scaled(box.size().toSize() * ratio, Qt::KeepAspectRatio);
    if (target != source.size() && m_scaled.size() != target)
        m_scaled = source.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QImage& picture = target == source.size() ? source : m_scaled;
    const QSizeF shown = QSizeF(picture.size()) / ratio;
    const QRectF where(box.center().x() - shown.width() / 2, box.center().y() - shown.height() / 2,
                       shown.width(), shown.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(where, picture);
}
