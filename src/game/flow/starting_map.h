#pragma once

#include "engine/core/math.h"
#include "game/mode/fwd.h"

#include <functional>
#include <span>
#include <string_view>

namespace Game::General::Procedures::Default {

/// Lays out the board of a new run, around the walls that stand already: nature's resources along the border rows,
/// ruins in the land to be won, and the first buildings, staffed. Whatever finds no tile, or is refused by the
/// placement rules, is left out, and so is what would have stood beside it.
class StartingMap {
public:
    using TileTest = std::function<bool(Vec2i)>;

    explicit StartingMap(GameModeDefault& mode) : _mode(mode) {}

    /// For the Kingdom, the Khanate and Huaxia.
    void OnDefaultGuoJiaStartGame();
    /// For the Vikings, whose row 0 is the sea.
    void OnWeiJinGuoJiaStartGame();

    /// These answer a free tile, or `NoTile`: at random on a border row of a stage, or anywhere in it.
    Vec2i RandomResourcesNotBuildCoordinate(int stage) const;
    Vec2i RandomSpecifyVacantLot(int stage, const TileTest& rowFilter) const;
    /// The first free tile of the town beside that one, clockwise from above; or `NoTile`.
    Vec2i RandomPutNotBuildCross(Vec2i tile, const TileTest& filter = {}) const;

    /// The resources beside which something is built afterwards.
    enum class Anchor { None, Stone, Boar, Orchard, Forest, Grassland, Count };

    /// A resource, drawn from these keys.
    struct Resource {
        std::vector<std::string_view> Keys;
        Anchor Role = Anchor::None;
    };

    /// The resources of each stage, in the order in which they are placed.
    using Plan = std::vector<std::vector<Resource>>;

private:
    bool IsFree(Vec2i tile) const;
    bool IsInStage(int column, int stage) const;
    int LastRow() const;
    int LastStage() const;
    Vec2i TileBeside(Anchor anchor) const;

    /// Without `isJudgment` the placement rules are not asked; the tile must still lie on the board.
    GBuildBlockAchieve* Put(std::string_view key, Vec2i tile, bool isJudgment = true) const;
    GBuildBlockAchieve* PutFinished(std::string_view key, Vec2i tile, bool isJudgment = true) const;
    void Staff(GBuildBlockAchieve* building) const;

    void PutResources(const Plan& plan, const std::function<Vec2i(int stage)>& pickTile);
    void PutRuinsAndStatues(const TileTest& isRuinRow) const;
    void PutHuaXiaExtras(const GBuildBlockAchieve* gatheringCamp) const;
    void PutMarketAndHouse() const;
    void PutWorkshopAndPeople() const;

    GameModeDefault& _mode;
    std::array<std::optional<Vec2i>, static_cast<std::size_t>(Anchor::Count)> _anchors;
};

} // namespace Game::General::Procedures::Default
