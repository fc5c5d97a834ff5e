#pragma once
// Told when an item's fall starts and ends (cubes bounce on landing).
class FallListener {
public:
    virtual ~FallListener() = default;
    virtual void StartFall() = 0;
    virtual void EndFall(float speed) = 0;
};
