#include "Views/Pages/DropZone.h"

#include "Icon/IconView.h"
#include "Views/Controls/Accessible.h"
#include "Views/Controls/Button.h"
#include "Views/Controls/Style.h"

#include <QDir>
#include <algorithm>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

using Style::TextStyle;

DropZone::DropZone(Installer& installer, QWidget* parent)
    : QWidget(parent), m_installer(installer), m_folder(new IconView(Icon("folder.fill", Tint::secondary), 38))
{
    setObjectName("dropZone");
    setAcceptDrops(true);
    Accessible::hide(m_folder);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(12, 22, 12, 22);
    stack->setSpacing(10);
    stack->addWidget(m_folder, 0, Qt::AlignHCenter);
    QLabel* caption = Style::label(tr("Drag Galvorin3.app here"), TextStyle::headline, Tint::primary, Style::Wrap::none);
    stack->addWidget(caption, 0, Qt::AlignHCenter);
    auto* choose = new Button(tr("or Choose…"), Button::Look::plain, Button::Size::regular);
    choose->setObjectName("chooseGameButton");
    connect(choose, &QPushButton::clicked, &installer, &Installer::chooseGame);
    stack->addWidget(choose, 0, Qt::AlignHCenter);
}

bool DropZone::acceptable(const QMimeData* data)
{
    if (!data)
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.cbegin(), urls.cend(), [](const QUrl& url) { return url.isLocalFile(); });
}

void DropZone::setDropping(bool dropping)
{
    if (dropping == m_dropping)
        return;
    m_dropping = dropping;
    m_folder->setIcon(Icon("folder.fill", dropping ? Tint::accent : Tint::secondary));
    update();
}

void DropZone::dragEnterEvent(QDragEnterEvent* event)
{
    if (!acceptable(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setDropping(true);
}

void DropZone::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptable(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DropZone::dragLeaveEvent(QDragLeaveEvent* event)
{
    setDropping(false);
    QWidget::dragLeaveEvent(event);
}

void DropZone::dropEvent(QDropEvent* event)
{
    setDropping(false);
    QStringList locations;
    if (event->mimeData()) {
        for (const QUrl& url : event->mimeData()->urls()) {
            if (url.isLocalFile())
                locations.append(QDir::cleanPath(url.toLocalFile()));
        }
    }
    if (locations.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The game may be any of the items. The drop is answered at once; the model hears of it on the
    // next turn.
    QPointer<Installer> installer(&m_installer);
    QMetaObject::invokeMethod(
        &m_installer,
        [installer, locations] {
            if (installer)
                installer->takeGame(GameReport::gameAppAmong(locations));
        },
        Qt::QueuedConnection);
}

QColor DropZone::borderColor(bool dropping, const QPalette& palette)
{
    // The focus ring's shade of the accent, which stands out on a dark window too.
    return dropping ? Style::focusRing(palette) : Style::controlOutline(palette);
}

void DropZone::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal lineWidth = 2;
    QPen pen(borderColor(m_dropping, palette()), lineWidth);
    // The pattern counts in line widths: 7 pt on, 7 pt off.
    pen.setDashPattern({7 / lineWidth, 7 / lineWidth});
    pen.setMiterLimit(10);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    QPainterPath border;
    border.addRoundedRect(QRectF(rect()).adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2),
                          12 - lineWidth / 2, 12 - lineWidth / 2);
    painter.drawPath(border);
}
