#include "Views/Controls/Style.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QWidget>

namespace Style {

int pointSize(TextStyle style)
{
    switch (style) {
    case TextStyle::title: return 22;
    case TextStyle::title2: return 17;
    case TextStyle::headline: return 13;
    case TextStyle::body: return 13;
    case TextStyle::callout: return 12;
    case TextStyle::caption: return 10;
    }
    return 13;
}

QFont font(TextStyle style)
{
    return font(style, style == TextStyle::headline ? QFont::DemiBold : QFont::Normal);
}

QFont font(TextStyle style, QFont::Weight weight)
{
    QFont result = QApplication::font();
    result.setPixelSize(pointSize(style));
    result.setWeight(weight);
    return result;
}

QFont monospaced(int pointSize)
{
    QFont result = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    result.setPixelSize(pointSize);
    return result;
}

namespace {

QPalette makePalette(const QColor& window, const QColor& text, const QColor& base, const QColor& button,
                     const QColor& accent, const QColor& alternate, const QColor& toolTip)
{
    QPalette result(window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
                                     QPalette::BrightText})
        result.setColor(role, text);
    result.setColor(QPalette::Base, base);
    result.setColor(QPalette::AlternateBase, alternate);
    result.setColor(QPalette::Button, button);
    result.setColor(QPalette::Highlight, accent);
    result.setColor(QPalette::HighlightedText, Qt::white);
    result.setColor(QPalette::ToolTipBase, toolTip);
    QColor placeholder = text;
    placeholder.setAlphaF(0.55);
    result.setColor(QPalette::PlaceholderText, placeholder);
    return result;
}

}  // namespace

QPalette palette(Appearance appearance)
{
    // The accent is a shade darker than the system's blue, so that white reads on it at 4.5:1.
    if (appearance == Appearance::dark)
        return makePalette(QColor(0x30, 0x30, 0x30), QColor(0xE8, 0xE8, 0xE8), QColor(0x1E, 0x1E, 0x1E),
                           QColor(0x4A, 0x4A, 0x4A), QColor(0x0A, 0x63, 0xCC), QColor(0x26, 0x26, 0x26),
                           QColor(0x3A, 0x3A, 0x3A));
    return makePalette(QColor(0xEC, 0xEC, 0xEC), QColor(0x22, 0x22, 0x22), Qt::white, Qt::white,
                       QColor(0x00, 0x63, 0xCC), QColor(0xF4, 0xF4, 0xF4), QColor(0xFB, 0xFB, 0xFB));
}

Appearance appearanceOf(const QPalette& palette)
{
    return Tints::isDark(palette) ? Appearance::dark : Appearance::light;
}

QColor color(Tint tint, const QPalette& palette)
{
    return Tints::color(tint, palette);
}

namespace {

QColor mix(const QColor& base, const QColor& over, qreal amount)
{
    return QColor::fromRgbF(base.redF() + (over.redF() - base.redF()) * amount,
                            base.greenF() + (over.greenF() - base.greenF()) * amount,
                            base.blueF() + (over.blueF() - base.blueF()) * amount);
}

}  // namespace

QColor secondaryBackground(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    return Tints::isDark(palette) ? mix(window, Qt::white, 0.05) : mix(window, Qt::black, 0.045);
}

QColor separator(const QPalette& palette)
{
    return Tints::isDark(palette) ? QColor(255, 255, 255, 36) : QColor(0, 0, 0, 30);
}

QColor textBackground(const QPalette& palette)
{
    return palette.color(QPalette::Base);
}

QColor failureFill(const QPalette& palette)
{
    QColor fill = orange(palette);
    fill.setAlphaF(0.12);
    return fill;
}

QColor controlOutline(const QPalette& palette)
{
    return Tints::isDark(palette) ? QColor(0x7C, 0x7C, 0x7C) : QColor(0x85, 0x85, 0x85);
}

QColor controlAccent(const QPalette& palette)
{
    // The selection's blue is too dark for a shape on the dark window: the brighter blue of the
    // system's dark appearance, on which the white mark still reads.
    return Tints::isDark(palette) ? QColor(0x0A, 0x84, 0xFF) : palette.color(QPalette::Highlight);
}

QColor focusRing(const QPalette& palette)
{
    // On a dark window the accent itself is too dark to stand out; a lighter step of it does.
    const QColor accent = color(Tint::accent, palette);
    return Tints::isDark(palette) ? mix(accent, Qt::white, 0.35) : accent;
}

QColor over(const QColor& top, const QColor& bottom)
{
    return mix(bottom, QColor::fromRgbF(top.redF(), top.greenF(), top.blueF()), top.alphaF());
}

void slimScrollBar(QScrollBar* bar)
{
    bar->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(128, 128, 128, 150); border-radius: 3px;"
        " min-height: 24px; margin: 2px 2px 2px 2px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
}

namespace {

const char* const tintProperty = "galvorinTint";
const char* const applyingProperty = "galvorinApplyingTint";

void applyTint(QWidget* widget)
{
    const QPalette inherited =
        widget->parentWidget() ? widget->parentWidget()->palette() : QApplication::palette(widget);
    QColor active = color(tintOf(widget), inherited);
    QColor disabled = active;
    disabled.setAlphaF(disabled.alphaF() * 0.45);
    // Only the text roles are set, so that every other role still follows the parent.
    QPalette own;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        own.setColor(QPalette::Active, role, active);
        own.setColor(QPalette::Inactive, role, active);
        own.setColor(QPalette::Disabled, role, disabled);
    }
    widget->setProperty(applyingProperty, true);
    widget->setPalette(own);
    widget->setProperty(applyingProperty, false);
}

// Works the tint out again whenever the inherited palette may have changed.
class TintKeeper : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) &&
            !object->property(applyingProperty).toBool())
            applyTint(static_cast<QWidget*>(object));
        return false;
    }
};

}  // namespace

void setTint(QWidget* widget, Tint tint)
{
    static TintKeeper* keeper = new TintKeeper;
    const bool first = !widget->property(tintProperty).isValid();
    widget->setProperty(tintProperty, static_cast<int>(tint));
    if (first)
        widget->installEventFilter(keeper);
    applyTint(widget);
}

Tint tintOf(const QWidget* widget)
{
    const QVariant value = widget->property(tintProperty);
    return value.isValid() ? static_cast<Tint>(value.toInt()) : Tint::primary;
}

QLabel* label(const QString& text, TextStyle style, Tint tint, Wrap wrap)
{
    return label(text, font(style), tint, wrap);
}

QLabel* label(const QString& text, const QFont& font, Tint tint, Wrap wrap)
{
    auto* result = new QLabel(text);
    // Paths and messages are shown as they are, never read as markup.
    result->setTextFormat(Qt::PlainText);
    result->setFont(font);
    result->setWordWrap(wrap == Wrap::lines);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTint(result, tint);
    return result;
}

}  // namespace Style
