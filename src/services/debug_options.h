#pragma once

#include <string>

/// What the developer's console offers. The options change the running game, the profile and the slots directly, with
/// none of the game's checks; those that need a game do nothing without one.
class DebugOptions {
public:
    std::string TargetResourceKey;
    int TargetResourceAmount = 0;
    std::string TechsName;
    std::string SaveJson;

    /// Puts the application's one set of options into the console.
    static void Register();

    static void AddResourceX100();
    static void AddAppResourceX100();
    void SetSpecificResourceAmount() const;
    static void EndFight();
    static float GetFightTime();
    static void SetFightTime(float seconds);
    static int GetFightWave();
    static void SetFightWave(int index);
    void OnClickTechs() const;

    static void OnLogClickSave();
    void OnClickSave() const;
    static void OnClickSave2();
    static void OnDeleteGameSave();
    static void OnDeleteAppSave();
    static void OnCompletedTutorial();
    static void Logout();
};
