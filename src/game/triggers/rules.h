#pragma once

#include "game/mode/mode_records.h"
#include "game/triggers/held_effects.h"
#include "game/triggers/trigger_base.h"

// The rules that write into one of the mode's registries, each under keys of its own, so that it can take back exactly
// what it wrote.

namespace Game::Trigger::Game {

/// Base of the rules that make one entry for each of a list of table keys.
class KeyListRule : public TriggerGameBase {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The first cell of every row, unless a kind says otherwise.
    virtual std::vector<std::string> Keys() const;
    virtual void Register(const std::string& entry, const std::string& key) = 0;
    virtual void Unregister(const std::string& entry) = 0;
};

/// Unlocks buildings, one in each row.
class TG_S_B final : public KeyListRule {
public:
    std::string GetDes() override;

private:
    void Register(const std::string& entry, const std::string& key) override;
    void Unregister(const std::string& entry) override;
};

/// Unlocks foods, one in each row.
class TG_S_F final : public KeyListRule {
public:
    std::string GetDes() override;

private:
    void Register(const std::string& entry, const std::string& key) override;
    void Unregister(const std::string& entry) override;
};

/// Unlocks kinds of troop (BingZhong), one role in each row.
class TG_S_JieSuoBingZhong final : public KeyListRule {
public:
    std::string GetDes() override;

private:
    void Register(const std::string& entry, const std::string& key) override;
    void Unregister(const std::string& entry) override;
};

/// Sets the game tags (BiaoShi) of row 0.
class TG_S_TianJiaZhiDingBiaoShi final : public KeyListRule {
public:
    void Validate() override;

private:
    std::vector<std::string> Keys() const override { return GetP2DArray(0); }
    void Register(const std::string& entry, const std::string& key) override;
    void Unregister(const std::string& entry) override;
};

/// Activates (JiHuo) the technologies of row 0.
class TG_S_JiHuoKeJi final : public KeyListRule {
public:
    void Validate() override;

private:
    std::vector<std::string> Keys() const override { return GetP2DArray(0); }
    void Register(const std::string& entry, const std::string& key) override;
    void Unregister(const std::string& entry) override;
};

/// Raises attributes of the mode. Every row is attribute : value.
class TG_S_AA final : public TriggerGameBase {
public:
    std::string GetDes() override;

private:
    void OnEnable() override;
    void OnDisable() override { _specs.TakeBack(); }

    HeldEffects _specs;
};

/// Frees buildings of needed neighbours. Parameter: buildings; the keys that they no longer need.
class TG_S_BEP final : public TriggerGameBase {
public:
    void Validate() override;

private:
    void OnEnable() override { Exclude(true); }
    void OnDisable() override { Exclude(false); }
    void Exclude(bool isOn) const;
};

/// Base of the rules about neighbours (XiangLin). Every row is building, "Cross" or "Square", targets.
class AdjacencyRule : public TriggerGameBase {
public:
    ParamType Type() const override { return ParamType::P3; }
    void Validate() override;

protected:
    using PlaceInfo = Modes::Default::PlaceInfo;
    using Entries = std::vector<std::pair<std::string, PlaceInfo>>;

    void OnEnable() override;
    void OnDisable() override;

    virtual Entries ReadEntries() const;
    virtual void Register(const std::string& entry, const PlaceInfo& info) = 0;
    virtual void Unregister(const std::string& entry) = 0;
    virtual void UpdateCaches();
};

/// Recommends (TuiJian) tiles beside the targets.
class TG_S_TuiJianXiangLin : public AdjacencyRule {
    void Register(const std::string& entry, const PlaceInfo& info) override;
    void Unregister(const std::string& entry) override;
    void UpdateCaches() override;
};

/// The same beside any building of a class (LeiXing), which stands in place of the targets.
class TG_S_TuiJianXiangLin_BaoHanLeiXing final : public TG_S_TuiJianXiangLin {
    Entries ReadEntries() const override;
};

/// Gives a building a further group of neighbours that allows it.
class TG_S_XiangLin final : public AdjacencyRule {
    void Register(const std::string& entry, const PlaceInfo& info) override;
    void Unregister(const std::string& entry) override;
};

/// Adds (ZhuiJia) the targets to every group of that kind.
class TG_S_XiangLin_ZhuiJia final : public AdjacencyRule {
    void Register(const std::string& entry, const PlaceInfo& info) override;
    void Unregister(const std::string& entry) override;
};

/// Removes (YiChu) the targets from every group of that kind.
class TG_S_XiangLin_YiChu final : public AdjacencyRule {
    void Register(const std::string& entry, const PlaceInfo& info) override;
    void Unregister(const std::string& entry) override;
};

/// Raises a number in a trigger of every building of one kind.
/// Parameter: building; trigger index; X : Y [: Z]; added value.
class TG_S_ZengJiaJianZhuXingWei final : public TriggerGameBase {
public:
    void Validate() override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Grants the player (YongHu) the abilities (NengLi) of row 0: the spells.
class TG_S_TianJiaYongHuNengLi final : public TriggerGameBase {
public:
    void Validate() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::shared_ptr<GAS::Runtime::AbilitySpec>> Specs;
};

/// Pays casting points (Dian), at every enabling and for good. Every row is ability : points.
class TG_S_TianJiaYongHuNengLiDian final : public TriggerGameBase {
public:
    void Validate() override;

private:
    void OnEnable() override;
};

/// Raises the numbers of spells. Every row is ability : index of the value : amount.
class TG_S_ZengJiaYongHuNengLiJiNengZhi final : public TriggerGameBase {
public:
    void Validate() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Modes::Default::AbilityValue ReadRow(int row) const;
    std::string EntryKey(int row) const;
};

} // namespace Game::Trigger::Game
