/*
 * Checks made_ through Q_ASSERT_X, which builds with QT_NO_DEBUG normally leave out.
 */
#include "platform/ui/make.h"

#include <QtGlobal>

namespace ui {

void Buildable::assertMade() const {
    Q_ASSERT_X(made_, "ui::make", "made without ui::make, so its setUp() never ran");
}

}  // namespace ui
