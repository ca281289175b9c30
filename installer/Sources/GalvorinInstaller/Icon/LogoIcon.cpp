#include "Icon/LogoIcon.h"

#include "Icon/Icon.h"

#include <QCoreApplication>
#include <QPainter>

LogoIcon::LogoIcon(int size, QWidget* parent) : QWidget(parent), m_size(size)
{
    setFixedSize(size, size);
    setAccessibleName(hasLogo() ? QCoreApplication::translate("Icon", "Galvorin Everline logo")
                                : fallback().accessibleName());
}

const QImage& LogoIcon::logo()
{
    static const QImage image(QStringLiteral(":/Logo.png"));
    return image;
}

void LogoIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF box = rect();
    if (!hasLogo()) {
        fallback().paint(painter, box, palette());
        return;
    }
    // Scaled once per size with a high-quality filter; a painter's own scaling is only bilinear.
    const qreal ratio = devicePixelRatioF();
    const QSize target = (logo().size().scaled(box.size().toSize() * ratio, Qt::KeepAspectRatio));
    if (m_scaled.size() != target)
        m_scaled = logo().scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QSizeF shown = QSizeF(m_scaled.size()) / ratio;
    const QRectF where(box.center().x() - shown.width() / 2, box.center().y() - shown.height() / 2,
                       shown.width(), shown.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(where, m_scaled);
}
