/*
 * Fills one cost entry with icon and amount, then recolours it whenever a resource update names
 * its key.
 */
#include "ui/ingame/build/g_build_preview_res_item.h"

#include "game/mode/game_mode_default.h"
#include "ui/common/sprites.h"

namespace UI::Panels {

void GBuildPreviewResItem::Refresh(std::string key, int count)
{
    Key = std::move(key);
    Count = count;
    // Dropping the old subscription first keeps a card that is refreshed twice from answering each
    // update twice.
    _wiring.Clear();
    _wiring.Listen(this, &GBuildPreviewResItem::OnGameResourceUpdate);
    UpdateInfo();
}

void GBuildPreviewResItem::OnGameResourceUpdate(const Event::GameResourceUpdate& message)
{
    if (message.Key == Key)
        UpdateInfo();
}

void GBuildPreviewResItem::UpdateInfo()
{
    constexpr Color tooDear = Color::FromRgb(0xff6464);
    const GameModeDefault* mode = GameModeDefault::Current();
    Icon->SetSprite(Sprites::Load("Icon", Key));
    Text->SetText(std::to_string(Count));
    // With Count 50, a stock of 50 is white and 49 is red; without a run it is red too.
    Text->Color = mode && mode->Save->GetResource(Key) >= Count ? Color::White : tooDear;
}

} // namespace UI::Panels
