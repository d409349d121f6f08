/*
 * Checks that what the table rows refer to exists, before anything is written. CheckReferences
 * builds a Checker, which gathers the known keys from all tables, and then runs the field rules,
 * the triggers and a few fields with a form of their own through it. Nearly all of these end in
 * CheckShape, which cuts a text and its shape in step until single cells remain, and CheckCell
 * judges those. A new table field, kind of trigger or fixed set of keys has to be entered in the
 * lists here to be known.
 */
#include "table_compiler/references.h"

#include "engine/core/number_text.h"
#include "engine/core/strings.h"

#include <fmt/core.h>

#include <set>

namespace TableCompiler {
namespace {

using Engine::DataNode;

// A shape describes a text that is cut at ";", then at ",", then at ":". Each of its cells is a table's short name,
// another set of keys, "int", "float" or "text"; a last piece "*" lets the piece before it repeat.

struct FieldRule {
    // Must be among the tables being compiled, because CheckReferences uses the result of its
    // lookup directly.
    std::string_view Table;
    std::string_view Path; ///< fields joined by "."; lists on the way are walked
    std::string_view Shape;
    // Lets an empty text pass. A field that is absent altogether passes in any case.
    bool MayBeEmpty = false;
};

// A shape without ";" still goes through all three cuts. "shiwuvalues:int,*" takes "a:2,b:1": one
// piece at ";", two at ",", and a key with a number at ":".
constexpr FieldRule FieldRules[] = {
    {"build", "Country", "country"},
    {"build", "Cost.Key", "resource"},
    {"build", "MenGuCost.Key", "resource"},
    {"build", "HuaXiaCost.Key", "resource"},
    {"build", "WeiJingCost.Key", "resource"},
    {"build", "Adjacents.Adjacent", "adjacency"},
    {"build", "Adjacents.Targets", "build"},
    {"foodrecipe", "Food", "shiwuvalues"},
    {"foodrecipe", "Recipe", "shiwuvalues:int,*"},
    {"techs", "Country", "country"},
    {"techs", "EnableShield", "techs"},
    {"techs", "DisableShield", "techs"},
    {"globalgameeffect", "Country", "country"},
    {"equipdressinfo", "Key", "equipattributeinfo"},
    {"equipdressinfo", "Cost", "resource", true},
    {"equipdressinfo", "Builds", "build"},
    {"equipdressinfo", "AdaptiveBuilds", "build"},
    {"fightroleinfo", "Country", "country"},
    {"fightroleinfo", "Skills", "abilityinfo"},
    {"fightroleinfo", "WeaponSpecs.Args.ASetBind", "equipdressinfo"},
    {"shiwuvalues", "Key", "attribute"},
    {"equipattributeinfo", "Key", "equipdressinfo"},
    {"levels", "WaveInfo.Create.Key", "enemy"},
    {"levels", "RecEquip", "resource:int;*", true},
    {"enemy", "RoleId", "fightroleinfo"},
    {"enemy", "Equips", "equipdressinfo"},
    {"enemy", "WeaponExtra.ASetBind", "equipdressinfo"},
    {"enemy", "KillDrop", "resource"},
    {"buildrecommend", "Country", "country"},
    {"buildrecommend", "Wave", "difficulty group"},
    {"buildrecommend", "Build", "build"},
    {"techsoutsider", "Cost.Key", "resource"},
    {"techsoutsider", "Parents", "techsoutsider"},
    {"techsoutsider", "EnableShield", "techsoutsider"},
    {"techsoutsider", "DisableShield", "techsoutsider"},
    {"gamedifficultys", "Wave", "difficulty group"},
    {"gamedifficultys", "UnlockWave", "difficulty group"},
    {"mskill", "EnableShield", "mskill"},
    {"mskill", "DisableShield", "mskill"},
    {"mskillcard", "MSkill", "mskill"},
    {"mskillcard", "Parents", "mskillcard"},
    {"mskillcard", "EnableShield", "mskillcard"},
    {"mskillcard", "DisableShield", "mskillcard"},
    {"achievementinfo", "Rewards.Key", "resource"},
    {"strengthenskin", "Cost.Key", "resource"},
};

// The form of the parameter for each kind of trigger. "build,*;int;attribute:float,*" takes
// "a,b;2;c:1.5": one or more buildings, a whole number, then one or more attributes with their
// values.
const std::map<std::string_view, std::string_view> TriggerShapes = {
    {"B_S_AA", "attribute:float;*"},
    {"BP_S_AA", "attribute:int;*"},
    {"BP_LT_AR", "float;resource:int"},
    {"BP_LT_ER", "float;resource:int,*;resource:int,*"},
    {"BP_S_FD", "int;foodrecipe:*"},
    {"B_LT_AR", "float;resource:int"},
    {"B_S_秒概率获取资源", "float;resource:int:float"},
    {"B_S_秒概率获取随机资源", "float;resource:int:float;*"},
    {"B_S_劫掠", "float;float;float;int;float;int;resource:int;*"},
    {"B_S_周围建筑添加属性_直接生效", "int;attribute:float,*"},
    {"B_S_周围建筑添加属性", "int;attribute:float,*"},
    {"B_邻接建筑", "adjacency"},
    {"B_驿站", "float;float:int"},
    {"G_S_B", "build;*"},
    {"G_S_F", "shiwuvalues;*"},
    {"G_S_AA", "attribute:float;*"},
    {"G_S_BA", "build,*;attribute:float,*"},
    {"G_S_BNB_A", "build,*;build,*;attribute:float,*"},
    {"G_S_BNB_Square_A", "build,*;build,*;attribute:float,*"},
    {"G_S_BNWB_A", "build,*;attribute:float,*"},
    {"G_S_CNB_A", "int,*;build,*;attribute:float,*"},
    {"G_S_BNC_A", "build,*;int,*;attribute:float,*"},
    {"G_S_周围建筑添加属性", "build,*;int;attribute:float,*"},
    {"G_S_BEP", "build:*;build:*"},
    {"G_S_S_实地考察", "build:*;int"},
    {"G_GGE_食物满足倍率效果", "attribute:*"},
    {"G_S_解锁兵种", "fightroleinfo;*"},
    {"G_S_给指定兵种添加标签", "int:text"},
    {"G_S_给指定兵种添加GE", "int:text"},
    {"G_S_指定兵种且穿戴指定装备类型添加标签", "int:*;int:*;text:*"},
    {"G_S_指定兵种且指定装备添加标签", "int:*;equipdressinfo:*;text:*"},
    {"G_S_给指定兵种的军营设施旁边包含指定建筑的添加标签", "int;build:*;build:*;text"},
    {"G_S_给指定兵种的军营设施旁边包含指定建筑的添加GE", "int;build:*;build:*;text"},
    {"G_S_推荐相邻关系", "build,adjacency,build:*;*"},
    {"G_S_推荐相邻关系_包含类型", "build,adjacency,int;*"},
    {"G_S_相邻关系", "build,adjacency,build:*;*"},
    {"G_S_相邻关系_追加", "build,adjacency,build:*;*"},
    {"G_S_相邻关系_移除", "build,adjacency,build:*;*"},
    {"G_S_添加指定标识", "text:*"},
    {"G_S_激活科技", "techs:*"},
    {"G_S_增加建筑行为", "build;int;int:int:*;int"},
    {"G_S_增加建筑行为_指定旁_Square", "build:*;build;int;int:int:*;int"},
    {"G_S_添加用户能力", "abilityinfo:*"},
    {"G_S_添加用户能力点", "abilityinfo:int;*"},
    {"G_S_增加用户能力技能值", "abilityinfo:int:float;*"},
};

/// Knows every set of keys that a cell can be asked to belong to.
class Checker {
public:
    explicit Checker(const RowsByTable& tables)
    {
        for (const auto& [name, rows] : tables) {
            // The first field of a row counts as its key, whatever it is called, so the key has to
            // stay in front in the sources.
            for (const DataNode& row : rows.Items())
                _keys[name].insert(row.Items().front().AsText());
        }
        // These groups are no table's keys. They come from a field that several levels may share,
        // and the set keeps each once.
        for (const DataNode& wave : tables.at("levels").Items())
            _keys["difficulty group"].insert(wave["Group"].AsText());
        // Sets that no table lists; a new member has to be added here before rows may use it.
        _keys["country"] = {"王国", "汗国", "华夏", "维京"};
        _keys["adjacency"] = {"Cross", "Square"};
    }

    // Follows the path down from a whole table. A list uses up no step of it: for "Cost.Key" each
    // row is entered, then Cost, then each of its elements, then Key.
    void CheckPath(const DataNode& node, std::span<const std::string> path, const FieldRule& rule)
    {
        if (node.IsList()) {
            for (const DataNode& element : node.Items())
                CheckPath(element, path, rule);
        } else if (!path.empty()) {
            // A field that is missing ends the walk without a complaint, so a rule says what a
            // reference must be, not that there is one.
            if (const DataNode* member = node.Find(path.front()))
                CheckPath(*member, path.subspan(1), rule);
        } else if (!rule.MayBeEmpty || !node.AsText().empty()) {
            CheckShape(node, node.AsText(), rule.Shape);
        }
    }

    void CheckTriggers(const DataNode& row)
    {
        const auto& kinds = row["TriggerKey"].AsList();
        const auto& parameters = row["TriggerValue"].AsList();
        // Kinds and parameters are paired by position below, so the two lists have to be equally
        // long.
        if (kinds.size() != parameters.size())
            row["TriggerValue"].Fail("expected one parameter for each trigger");
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            // A kind without a shape is an error, not something to pass over. Fail must not
            // return, since the shape is used right after it.
            const auto shape = TriggerShapes.find(kinds[i].AsText());
            if (shape == TriggerShapes.end())
                kinds[i].Fail(fmt::format("'{}' is no kind of trigger", kinds[i].AsText()));
            CheckShape(parameters[i], parameters[i].AsText(), shape->second);
        }
    }

    void CheckUnlock(const DataNode& unlock)
    {
        // Both separators count the same here: "Tech:a;Stage:3" is two conditions. Empty pieces
        // are let through, so nothing need be required at all.
        for (const std::string& condition : Engine::Split(Engine::ReplaceAll(unlock.AsText(), ";", ","), ",")) {
            if (condition.starts_with("Tech:"))
                CheckShape(unlock, condition, "text:techs");
            else if (condition.starts_with("Stage:"))
                CheckShape(unlock, condition, "text:int");
            else if (!condition.empty())
                unlock.Fail(fmt::format("'{}' is neither Tech:key nor Stage:number", condition));
        }
    }

    /// "[skin&skin]item"
    void CheckSkins(const DataNode& equipmentKey)
    {
        const std::string& key = equipmentKey.AsText();
        if (!key.starts_with('['))
            return;
        // In "[red&gold]sword" the bracket closes at 9, so 8 characters are taken and give red and
        // gold. The item's own name is not looked at here.
        for (const std::string& skin : Engine::Split(key.substr(1, key.find(']') - 1), "&"))
            CheckCell(equipmentKey, skin, "strengthenskin");
    }

    /// A list whose first element chooses what the others must be.
    void CheckVariant(const DataNode& list, std::string_view first, std::string_view shape)
    {
        std::vector<std::string> elements;
        for (const DataNode& element : list.Items())
            elements.push_back(element.AsText());
        // A list with another first element passes, so several variants can be tried on the same
        // list one after the other. Joining with ";" lets the outermost cut of the shape take the
        // list apart again, the first element being its first piece.
        if (!elements.empty() && elements.front() == first)
            CheckShape(list, Engine::Join(elements, ";"), shape);
    }

    // Decides on one cell, which is not cut any further. Three kinds are built in, and any other
    // names a set of keys.
    void CheckCell(const DataNode& origin, const std::string& cell, std::string_view kind)
    {
        bool fits = false;
        if (kind == "int")
            fits = Engine::TryParseInt(cell).has_value();
        else if (kind == "float")
            fits = Engine::TryParseFloat(cell).has_value();
        else if (kind == "text")
            fits = !cell.empty();
        else
            fits = _keys[std::string(kind)].contains(cell);
        if (!fits)
            origin.Fail(fmt::format("'{}' is no {}", cell, kind));
    }

private:
    // Cuts text and shape at the first separator, matches the pieces by position and goes on with
    // the remaining separators. The text must not use a separator inside a key, as it would be cut
    // there.
    void CheckShape(const DataNode& origin, const std::string& text, std::string_view shape,
                    std::string_view separators = ";,:")
    {
        // All three cuts are done, so the shape is now the name of a single kind.
        if (separators.empty())
            return CheckCell(origin, text, shape);

        const auto pieces = Engine::Split(text, separators.substr(0, 1));
        auto shapes = Engine::Split(shape, separators.substr(0, 1));
        // The star counts only at the level where it is a piece by itself. In "build:*" it is not
        // seen until the cut at ":".
        const bool repeats = shapes.back() == "*";
        if (repeats)
            shapes.pop_back();
        // The pieces before the star are still required, so a repeated piece must occur at least
        // once.
        if (pieces.size() < shapes.size() || (pieces.size() > shapes.size() && !repeats))
            origin.Fail(fmt::format("'{}' does not have the form {}", text, shape));
        // Pieces beyond the last shape reuse it. With "resource:int;*" one shape is left once the
        // star is gone, and in "a:1;b:2;c:3" all three pieces are held against it.
        for (std::size_t i = 0; i < pieces.size(); ++i)
            CheckShape(origin, pieces[i], shapes[std::min(i, shapes.size() - 1)], separators.substr(1));
    }

    // Keys by the table's short name, together with the sets that the constructor adds.
    std::map<std::string, std::set<std::string>> _keys;
};

} // namespace

// Ends normally only if no check fails; a fault is raised through Fail on the node that it lies
// in.
void CheckReferences(const RowsByTable& tables)
{
    // Gathers the keys of all tables before the first check, since tables refer to each other in
    // both directions.
    Checker checker(tables);
    for (const FieldRule& rule : FieldRules)
        checker.CheckPath(tables.find(rule.Table)->second, Engine::Split(rule.Path, "."), rule);
    // Goes through all tables, so triggers in a newly added one are checked without an entry among
    // the field rules.
    for (const auto& [name, rows] : tables) {
        for (const DataNode& row : rows.Items())
            checker.CheckTriggers(row);
    }

    for (const DataNode& tech : tables.at("techs").Items())
        checker.CheckUnlock(tech["Unlock"]);
    for (const DataNode& item : tables.at("equipdressinfo").Items())
        checker.CheckSkins(item["Key"]);
    for (const DataNode& offer : tables.at("poststation").Items()) {
        // Both variants look at the same list. Its first element can match only one of them, and
        // an offer of another sort is not checked further.
        checker.CheckVariant(offer["AResource"], "Resource", "text;resource;int");
        checker.CheckVariant(offer["AResource"], "Food", "text;shiwuvalues;int");
    }
    for (const DataNode& step : tables.at("beginnertutorial").Items()) {
        for (const DataNode& task : step["Tasks"].Items()) {
            // The first element names the sort of task and decides what follows: a building and a
            // number, a key of techs, or a number alone.
            checker.CheckVariant(task, "建造", "text;build;int");
            checker.CheckVariant(task, "科技", "text;techs");
            checker.CheckVariant(task, "使用魔法", "text;int");
        }
    }
    for (const DataNode& achievement : tables.at("achievementinfo").Items()) {
        // Only this sort of achievement is known here to hold enemies in its arguments; the others
        // are left alone.
        if (achievement["Detection"].AsText() != "击杀指定怪物")
            continue;
        // The keys are separated by "|", which the shapes do not know, so they are cut here and
        // each goes to CheckCell directly.
        for (const std::string& enemy : Engine::Split(achievement["Args"].AsText(), "|"))
            checker.CheckCell(achievement["Args"], enemy, "enemy");
    }
}

} // namespace TableCompiler
