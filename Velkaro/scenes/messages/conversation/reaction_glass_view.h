#pragma once

#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// The newest tapback's four glass pieces over the conversation: the reaction bar, and the disc, bump
// and dot of the small bubble beside the message. System glass where the running system has it, frosted
// capsules elsewhere. Taps pass through.
class ReactionGlassView : public ui::View {
public:
    explicit ReactionGlassView(bool systemGlass);

    std::shared_ptr<ui::View> bar, disc, bump, dot;
    std::shared_ptr<ui::View> container;

    bool usesSystemGlass() const { return systemGlass_; }
    std::shared_ptr<ui::View> makeGlassPiece() const;
    // Hides every piece.
    void hidePieces();

    static constexpr double containerSpacing = 4;

protected:
    void setUp() override;

private:
    bool systemGlass_;
};

}  // namespace velkaro
