/*
 * Plays a toast on one reused panel as a single tween sequence that ends by hiding the panel.
 */
#include "ui/dialogs/tips_panel.h"

#include "engine/widgets/label.h"

namespace UI {

void Panels::TipsPanel::Tips(std::string_view tips)
{
    tipsRoot->GetComponentInChildren<Label>()->SetText(tips);
    // Must come before the new sequence, or the old one's completion would hide the new text
    // early.
    currentSequence.Kill();
    // Lasts 0.3 + 0.2 + 2 + 0.4 = 2.9 seconds in all.
    currentSequence = Tweens::Sequence()
                          .Append(Tweens::Scale(*tipsRoot, 1.2f, 0.3f).SetEase(Ease::OutBack))
                          .Append(Tweens::Scale(*tipsRoot, 1, 0.2f).SetEase(Ease::OutBounce))
                          .AppendInterval(2)
                          .Append(Tweens::Scale(*tipsRoot, 0, 0.4f).SetEase(Ease::InBack))
                          .SetUnscaled()
                          .OnComplete({this, &TipsPanel::Hide});
    Show();
}

void Toast(std::string_view text)
{
    GetUI<Panels::TipsPanel>().Tips(text);
}

} // namespace UI
