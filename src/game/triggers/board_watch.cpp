/*
 * Ties one action to the two bus messages for buildings entering and leaving the board,
 * unthrottled or once per frame.
 */
#include "game/triggers/board_watch.h"

#include "foundation/events/building_events.h"

void BoardWatch::Start(const Engine::Action& action)
{
    On<Event::BuildGInitEnter>(action);
    On<Event::BuildGRemoveEnter>(action);
}

void BoardWatch::StartOncePerFrame(const Engine::Action& action)
{
    OncePerFrameOn<Event::BuildGInitEnter>(action);
    OncePerFrameOn<Event::BuildGRemoveEnter>(action);
}
