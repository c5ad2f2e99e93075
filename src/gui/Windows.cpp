#include "gui/Windows.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fincalc::gui {

namespace {

class SheetArea : public QScrollArea {
public:
    QSize sizeHint() const override {
        // The whole sheet, not QScrollArea's bounded guess; the window is then fitted to the screen.
        const QSize sheet = widget() ? widget()->sizeHint() : QSize();
        return sheet + QSize(verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), 2 * frameWidth());
    }
    QSize minimumSizeHint() const override {
        return {fontMetrics().averageCharWidth() * 24, fontMetrics().lineSpacing() * 4};
    }
};

QString key(const QWidget& window) { return QStringLiteral("windows/%1").arg(window.objectName()); }

// The available area of the screen showing `near`, else the primary one.
QRect availableNear(const QWidget* near) {
    QScreen* screen = near && near->screen() ? near->screen() : QApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The available area of the screen holding most of `outer`; nullptr when no screen holds any.
QScreen* screenHolding(const QRect& outer) {
    QScreen* best = nullptr;
    qint64 most = 0;
    for (QScreen* screen : QApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(outer);
        if (const qint64 size = qint64(shared.width()) * shared.height(); size > most) {
            most = size;
            best = screen;
        }
    }
    return best;
}

// The window made to fit within `area`, its frame included, moving and shrinking only as much
// as it must. Places are always set as the inside's geometry, as they are kept, so that the frame
// is never counted twice.
void fitInto(QWidget& window, const QRect& area, const QMargins& frame) {
    const QSize room = area.size().shrunkBy(frame);
    // A minimum larger than the screen (the home screen's menu bar at a large scale) gives way;
    // the menu bar then folds its last items behind its arrow, and sheets scroll.
    if (const QSize minimum = window.minimumSize().boundedTo(room); minimum != window.minimumSize())
        window.setMinimumSize(minimum);
    const QSize size = window.size().boundedTo(room).expandedTo(window.minimumSizeHint().boundedTo(room));
    const QRect inside = area - frame;
    const QPoint now = window.geometry().topLeft(); // pos() may count a frame the window no longer has
    const QPoint at(
        std::clamp(now.x(), inside.left(), std::max(inside.left(), inside.right() - size.width() + 1)),
        std::clamp(now.y(), inside.top(), std::max(inside.top(), inside.bottom() - size.height() + 1)));
    if (QRect(at, size) != window.geometry())
        window.setGeometry(QRect(at, size));
}

// The window system's frame around a window; none before the window is shown and framed.
QMargins frameOf(const QWidget& window) {
    const QRect inside = window.geometry(), outside = window.frameGeometry();
    return {inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
            outside.bottom() - inside.bottom()};
}

// The frame of a shown window, the opener's or another's: the new window gets its own only once
// shown. None before any window is framed.
std::optional<QMargins> frameOfShownWindow(const QWidget* preferred) {
    if (preferred && !frameOf(*preferred).isNull())
        return frameOf(*preferred);
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !frameOf(*w).isNull())
            return frameOf(*w);
    return std::nullopt;
}

// A usual title bar and border, for a window placed before any is framed.
QMargins usualFrame() {
    const QScreen* screen = QApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1; // the frame is drawn in device pixels
    const auto pixels = [&](int device) { return int(std::ceil(device / ratio)); };
    return {pixels(4), pixels(32), pixels(4), pixels(4)};
}

// Fits a window placed with a guessed frame again once the window system has framed it.
class RefitWhenFramed : public QObject {
public:
    // One for a window at a time; it goes once the window is framed.
    static void watch(QWidget& window) {
        if (!window.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
            new RefitWhenFramed(window);
    }

private:
    static constexpr const char* kName = "RefitWhenFramed";
    explicit RefitWhenFramed(QWidget& window) : QObject(&window) {
        setObjectName(QLatin1String(kName));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto& window = *static_cast<QWidget*>(watched);
        const QEvent::Type type = event->type();
        // The frame comes some time after the window is shown: with a move, a repaint or an activation.
        const bool late = type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint ||
                          type == QEvent::ActivationChange;
        if (late && window.isVisible() && !frameOf(window).isNull()) {
            window.removeEventFilter(this);
            deleteLater();
            if (const QScreen* screen = screenHolding(window.frameGeometry()))
                fitInto(window, screen->availableGeometry(), frameOf(window));
        }
        return QObject::eventFilter(watched, event);
    }
};

// Whether another shown window stands exactly where `window` would.
bool coversAnother(const QWidget& window) {
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    return std::ranges::any_of(windows, [&](const QWidget* other) {
        return other != &window && other->isVisible() &&
               other->geometry().topLeft() == window.geometry().topLeft();
    });
}

} // namespace

QWidget* makeSheetArea(QWidget* sheet) {
    auto* area = new SheetArea;
    if (sheet->layout())
        sheet->layout()->setContentsMargins({}); // the window's own margins are enough
    area->setWidget(sheet);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus); // Tab goes to the boxes, and the area follows the focus
    return area;
}

WindowKeeper::WindowKeeper()
    : settings_(QSettings::UserScope, QStringLiteral("fincalc"), QStringLiteral("fincalc")) {}

void WindowKeeper::place(QWidget& window, const QWidget* opener) {
    const std::optional<QMargins> known =
        frameOfShownWindow(opener && opener->isVisible() ? opener : nullptr);
    const QMargins frame = known.value_or(usualFrame());
    RefitWhenFramed::watch(window);
    const bool kept = settings_.value(key(window)).toRect().isValid();
    const QRect area = placeFirst(window, opener, frame);
    if (!known && !kept) // a new place is its frame's corner, whatever size the frame turns out to have
        window.move(window.geometry().topLeft() - QPoint(frame.left(), frame.top()));
    // Never exactly on top of another window: a step down and to the right, then back up from the
    // area's corner when the steps run out of room.
    const int step = std::max(frame.top(), window.fontMetrics().height() + 8);
    for (int k = 0; k < 8 && coversAnother(window); ++k) {
        QPoint next = window.geometry().topLeft() + QPoint(step, step);
        if (!(area - frame).contains(QRect(next, window.size())))
            next = (area - frame).topLeft() + QPoint(step, step) * k;
        window.setGeometry(QRect(next, window.size()));
        fitInto(window, area, frame);
    }
}

QRect WindowKeeper::placeFirst(QWidget& window, const QWidget* opener, const QMargins& frame) {
    // A kept place stands exactly as it was left; one that no screen shows any more (a monitor
    // unplugged, a smaller display) comes back onto the screen that holds most of it, or the first.
    if (const QRect saved = settings_.value(key(window)).toRect(); saved.isValid()) {
        const QScreen* onto = screenHolding(saved + frame);
        const QRect area = onto ? onto->availableGeometry() : availableNear(opener);
        window.setGeometry(saved);
        fitInto(window, area, frame);
        return area;
    }
    if (!window.testAttribute(Qt::WA_Resized)) // a window given a size keeps it, as far as it fits
        window.resize(window.sizeHint().expandedTo(window.minimumSizeHint()));
    const QRect area = availableNear(opener);
    const QSize outer = window.size().grownBy(frame);
    QPoint at = area.topLeft(); // the frame's corner
    if (opener && opener->isVisible()) {
        // Right of the opener, else left, else below, else above; else where most of it shows.
        const QRect by = opener->frameGeometry();
        const QPoint tries[] = {{by.right() + 1, by.top()},
                                {by.left() - outer.width(), by.top()},
                                {by.left(), by.bottom() + 1},
                                {by.left(), by.top() - outer.height()}};
        int bestRoom = -1;
        for (const QPoint& p : tries) {
            const QRect shown = QRect(p, outer).intersected(area);
            if (const int room = shown.width() * shown.height(); room > bestRoom) {
                bestRoom = room;
                at = p;
            }
            if (QRect(p, outer) == shown)
                break;
        }
    } else if (opener) {
        at = opener->frameGeometry().topLeft(); // where the hidden opener stood
    }
    window.setGeometry(QRect(at + QPoint(frame.left(), frame.top()), window.size()));
    fitInto(window, area, frame);
    return area;
}

void WindowKeeper::remember(const QWidget& window) { settings_.setValue(key(window), window.geometry()); }

} // namespace fincalc::gui
