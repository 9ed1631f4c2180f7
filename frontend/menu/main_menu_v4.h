// The way to the fourth episode's secret level. The leaves found in three levels appear in the title's scenery; with
// all of them a step of the portal rises, and a button on it can be pressed.
#pragma once

#include "platform/scene/game_object.h"

namespace vellaro {

class AudioSource;
class MainMenu;

// { type = "MainMenuV4", menu = link }. It finds its parts of the scenery by name.
class MainMenuV4 final : public Behaviour {
public:
    // Indexes into PlayerSave::customEpisodeData: 1 once the leaf of level 116, 122 or 119 has been found.
    static constexpr int CUSTOM_DATA_LEAF_1 = 0;
    static constexpr int CUSTOM_DATA_LEAF_2 = 1;
    static constexpr int CUSTOM_DATA_LEAF_3 = 2;

    Handle<MainMenu> menu;

    // Back to how it was before the first leaf.
    void saveReset();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    bool buttonTapped() const;
    void updateStep();
    void pushButton();

    ObjectRef portalStepMover, SupaSecretButton, SceneCamera;
    Array<ObjectRef, 3> symbols;
    Handle<AudioSource> stepSound, buttonSound;

    Vector3 portalStepMoverStartPos, SupaSecretButtonStartPos;
    double startTimestamp = 0;
    bool portalStepMoverMove = false;
    bool SupaSecretButtonMove = false;
    bool levelLoaded = false;
};

}  // namespace vellaro
