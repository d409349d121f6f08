/*
 * A double buffer: notes written in one frame become readable in the next and are then dropped.
 */
#include "game/units/character.h"

void CharacterBase::OnLateFrame()
{
    if (DataFrame.empty() && m_DataFrame.empty())
        return;
    std::swap(DataFrame, m_DataFrame);
    m_DataFrame.Clear();
}

void CharacterBase::OnCStart()
{
    Data.Clear();
}

void CharacterBase::OnCDestroy()
{
    Data.Clear();
    DataFrame.Clear();
    m_DataFrame.Clear();
}
