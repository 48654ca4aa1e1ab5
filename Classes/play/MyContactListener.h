#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

namespace game {

struct MyContact {
    b2Fixture* fixtureA = nullptr;
    b2Fixture* fixtureB = nullptr;

    bool operator==(const MyContact&) const = default;
};

/// Records which fixtures are touching now, oldest pair first.
class MyContactListener : public b2ContactListener {
public:
    std::vector<MyContact> contacts;

    void BeginContact(b2Contact* contact) override { contacts.push_back(pairOf(*contact)); }
    void EndContact(b2Contact* contact) override { std::erase(contacts, pairOf(*contact)); }

    /// Visits every pair. The visitor may switch off or destroy bodies: pairs that end on the way are skipped.
    template <class Visitor>
    void walk(Visitor visit) {
        walking_ = contacts;
        for (const MyContact& pair : walking_)
            if (std::ranges::find(contacts, pair) != contacts.end())
                visit(*pair.fixtureA->GetBody(), *pair.fixtureB->GetBody());
    }

private:
    static MyContact pairOf(b2Contact& contact) { return {contact.GetFixtureA(), contact.GetFixtureB()}; }

    std::vector<MyContact> walking_;
};

} // namespace game
