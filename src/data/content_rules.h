#pragma once

/// Reports, as mistakes in the content, the rows that are well-formed and would still lose the player's items in play.
void CheckContentRules();
