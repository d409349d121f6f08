/*
 * Draws hands from the technologies and magic cards that the run has unlocked. DrawTechs fills one
 * place after another through PickTech, while DrawMagicCards chooses between two piles; both take
 * the row itself with PickAny. The random numbers come from the run's save, so adding, dropping or
 * reordering a draw changes the hands that follow.
 */
#include "ui/choosers/card_draws.h"

#include "config/research_records.h"
#include "foundation/tools/list_tools.h"
#include "game/mode/game_mode_default.h"
#include "gas/game/attribute_sets.h"

#include <numeric>

namespace UI::CardDraws {
namespace {

using cfg::data::MSkillCard;
using cfg::data::Techs;
using TypeWeights = std::array<float, 3>;

template <class Row>
const Row* PickAny(GameModeDefaultSave& run, const std::vector<const Row*>& rows)
{
    // The rows must not be empty, and the integer range has to leave out its upper bound: two rows
    // allow the indexes 0 and 1.
    return rows[run.GetRandomInRange(0, static_cast<int>(rows.size()))];
}

template <class Row>
std::vector<const Row*> OfType(std::vector<const Row*> rows, int type)
{
    // The rows were taken by value, so the caller's list stays complete.
    std::erase_if(rows, [type](const Row* row) { return row->Type != type; });
    return rows;
}

/// A negative weight counts as none.
TypeWeights WeightsOf(const GameModeDefault& mode)
{
    const auto weight = [](const GAS::Runtime::AttributeBase& source) { return std::max(source.CurrentValue(), 0.0f); };
    const auto& attributes = mode.Attribute();
    return {weight(attributes.GKeJiShengHuoWeight), weight(attributes.GKeJiShengChanWeight),
            weight(attributes.GKeJiJunShiWeight)};
}

float Total(const TypeWeights& weights)
{
    return std::accumulate(weights.begin(), weights.end(), 0.0f);
}

int PickType(GameModeDefaultSave& run, const TypeWeights& weights)
{
    const int last = static_cast<int>(weights.size()) - 1;
    // With the weights 2, 1, 1 and a draw of 2.5, type 0 leaves 0.5 and type 1 leaves -0.5, so
    // type 1 is chosen. The last type takes whatever remains, including a rounding error.
    float rest = run.GetRandomInRange(0.0f, Total(weights));
    for (int type = 0; type < last; ++type) {
        rest -= weights[type];
        if (rest <= 0)
            return type;
    }
    return last;
}

/// Null when only types without weight are left.
const Techs* PickTech(GameModeDefault& mode, const GameModeDefault::TechRows& candidates, int place)
{
    // A demanded technology holds its own place in the hand; if it is no longer a candidate, the
    // place is drawn like the others.
    if (place < std::ssize(mode.LockTechs) && Tools::Has(candidates, mode.LockTechs[place]))
        return mode.LockTechs[place];

    TypeWeights weights = WeightsOf(mode);
    // Without any weight the types do not matter, and each candidate has the same chance.
    if (Total(weights) <= 0)
        return PickAny(*mode.Save, candidates);
    while (Total(weights) > 0) {
        const int type = PickType(*mode.Save, weights);
        // Strikes the type out for this place only, so that a type without candidates gives way to
        // another. The next place starts with fresh weights.
        weights[type] = 0;
        if (const auto ofType = OfType(candidates, type); !ofType.empty())
            return PickAny(*mode.Save, ofType);
    }
    return nullptr;
}

} // namespace

std::vector<const Techs*> DrawTechs(GameModeDefault& mode)
{
    GameModeDefault::TechRows candidates = mode.GetUnlockedAndInactiveTechs();
    // Fixed before the loop because the candidates shrink in it. Five candidates give three places
    // and two give two; a place for which PickTech finds nothing is skipped.
    const int picks = std::min(HandSize, static_cast<int>(candidates.size()));
    std::vector<const Techs*> hand;
    for (int place = 0; place < picks; ++place) {
        if (const Techs* tech = PickTech(mode, candidates, place)) {
            std::erase(candidates, tech);
            hand.push_back(tech);
        }
    }
    return hand;
}

std::vector<const MSkillCard*> DrawMagicCards(GameModeDefault& mode)
{
    const auto offerable = mode.GetUnlockedMSkillCards();
    const auto counts = OfType(offerable, CountCard);
    auto strengthenings = OfType(offerable, StrengtheningCard);

    std::vector<const MSkillCard*> hand;
    while (std::ssize(hand) < HandSize && !(counts.empty() && strengthenings.empty())) {
        // An empty pile means another roll. The loop condition guarantees that the other pile has
        // cards, so a later roll can succeed.
        const auto& pile = mode.Save->GetRandomInRange(0, 2) == 1 ? strengthenings : counts;
        if (pile.empty())
            continue;
        hand.push_back(PickAny(*mode.Save, pile));
        // Removes a strengthening card once dealt; for a count card this finds nothing, so it can
        // come again. Two strengthening cards and no count cards therefore end the hand at two.
        std::erase(strengthenings, hand.back());
    }
    return hand;
}

} // namespace UI::CardDraws
