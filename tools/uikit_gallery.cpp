// uikit-gallery OUTDIR: renders the player kit's views to PNG for looking at: a popover with its
// arrow over a screen, round pictures and labels, and the blurred wallpaper copy.
#include "Velkaro/uikit/circle_image_view.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/popover.h"
#include "Velkaro/uikit/popover_configuration.h"
#include "Velkaro/uikit/small_controls.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>

using namespace ui;

namespace {

const Size screen{390, 844};

Image wallpaper() {
    return Image::drawn(screen, 2, true, [](QPainter& painter) {
        QLinearGradient gradient(0, 0, screen.width, screen.height);
        gradient.setColorAt(0, QColor(30, 60, 200));
        gradient.setColorAt(0.5, QColor(240, 120, 40));
        gradient.setColorAt(1, QColor(20, 160, 90));
        painter.fillRect(QRectF(0, 0, screen.width, screen.height), gradient);
        painter.setPen(QPen(Qt::white, 6));
        for (int i = 0; i < 12; ++i) painter.drawEllipse(QPointF(i * 67 % 390, i * 151 % 844), 30.0 + 4 * i, 20.0 + 3 * i);
    });
}

std::shared_ptr<ImageView> backdrop(const Image& image) {
    auto view = make<ImageView>(image);
    view->setFrame(Rect({0, 0}, screen));
    return view;
}

bool save(const std::shared_ptr<View>& root, const QString& folder, const QString& name) {
    auto written = OffscreenHost(root, screen, 2).renderPng(QDir(folder).filePath(name + ".png"));
    if (!written) QTextStream(stderr) << name << ": " << written.error() << Qt::endl;
    return written.has_value();
}

// The audio-output list of the call screen: a grey panel without an arrow above the button, and a
// default white popover with its arrow below a source.
bool popovers(const QString& folder, foundation::VirtualClock& clock) {
    auto root = make<View>(Rect({0, 0}, screen));
    auto presenter = make<ViewController>();
    presenter->showAsRoot(root);
    presenter->view()->addSubview(backdrop(wallpaper()));
    auto button = make<View>(Rect(60, 620, 60, 60));
    button->setBackgroundColor(Color::white(1, 0.3));
    button->layer()->setCornerRadius(30);
    presenter->view()->addSubview(button);

    auto list = make<ViewController>();
    list->view()->setBackgroundColor(Color::clear());
    for (int row = 0; row < 3; ++row) {
        auto label = make<Label>();
        label->setText(QStringList{"iPhone", "Speaker", "AirPods"}[row]);
        label->setFrame(Rect(16, row * 44, 200, 44));
        list->view()->addSubview(label);
    }
    velkaro::Popover popover(list);
    popover.setIsNeedPopover(true);
    auto presentation = popover.popoverPresentationController();
    presentation->setSourceView(button);
    presentation->setSourceRect({0, 0, 60, 60});
    presentation->setArrowDirection(velkaro::PopoverArrowDirection::Down);
    list->setPreferredContentSize({250, 132});
    presenter->present(list, true);
    clock.advance(1);
    return save(root, folder, "popover-down");
}

bool roundViews(const QString& folder) {
    auto root = make<View>(Rect({0, 0}, screen));
    root->setBackgroundColor(Color::white(0.95));
    double x = 20;
    for (double size : {40.0, 60.0, 90.0}) {
        auto circle = make<velkaro::CircleImageView>(Rect(x, 80, size, size));
        circle->setImage(wallpaper());
        root->addSubview(circle);
        x += size + 20;
    }
    auto wide = make<velkaro::CircleImageView>(Rect(20, 200, 160, 60));
    wide->setImage(wallpaper());
    root->addSubview(wide);
    auto badge = make<velkaro::RoundLabel>();
    badge->setText("12");
    badge->setTextAlignment(TextAlignment::Center);
    badge->setTextColor(Color::whiteColor());
    badge->setBackgroundColor(Color(1, 0.23, 0.19));
    badge->setFrame(Rect(220, 210, 40, 24));
    root->addSubview(badge);
    root->layoutIfNeeded();
    return save(root, folder, "round-views");
}

bool blurredWallpaper(const QString& folder) {
    auto root = make<View>(Rect({0, 0}, screen));
    root->addSubview(backdrop(velkaro::gaussianBlurred(wallpaper(), 64)));
    return save(root, folder, "wallpaper-blur-64");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: uikit-gallery OUTDIR" << Qt::endl;
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    foundation::ScopedVirtualClock clock;
    const bool written = popovers(folder, clock.clock()) & roundViews(folder) & blurredWallpaper(folder);
    return written ? 0 : 1;
}
