#pragma once

#include "support/canvas_fixture.h"
#include "ui/dialogs/classes.h"
#include "ui/framework/classes.h"

/// A canvas that can hold the general panels and the shared templates, without a game.
class PanelFixture : public CanvasFixture {
public:
    PanelFixture()
    {
        RegisterUIFrameworkClasses();
        RegisterDialogsClasses();
    }
};
