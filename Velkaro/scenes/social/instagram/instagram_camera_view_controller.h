#pragma once

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/views/view.h"
#include "platform/ui/images/image.h"

#include <QImage>

#include <functional>
#include <memory>

namespace velkaro {

class ScreenHost;

// The flow's "Photo" page: a square live preview at the top of the camera area and a shutter. A press
// flashes the preview, saves the photo to the photo library and opens the composer with it. Nothing in
// the flow leads here; it is reachable by its storyboard identifier only.
class InstagramCameraViewController : public ui::ViewController {
public:
    std::shared_ptr<ui::View> cameraRootView;
    std::shared_ptr<ui::View> imageRootView;
    std::shared_ptr<ui::View> buttonView;
    std::function<ui::Image(const QString& name)> pictureNamed;
    // Passes a view tree through the scene's colour calibration; the composer gets it too.
    std::function<void(ui::View&)> calibrate;

    void viewDidLoad() override;
    void flashAndCapture();
    void rotateCamera();
    void cancel();

private:
    // The host of the flow's scene, which keeps the last photo; the camera is left alone while it
    // prepares the scene. None outside a flow.
    std::shared_ptr<ScreenHost> sceneHost() const;
    std::weak_ptr<InstagramCameraViewController> weakPage();
    void startCamera();
    ui::View::Completion thenOnMain(void (InstagramCameraViewController::*next)());
    void endFlash();
    void capturePost();
    void storeCapturedPhoto(const QImage& delivered);
};

}  // namespace velkaro
