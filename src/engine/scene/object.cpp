/*
 * Builds, copies, moves and switches the nodes of the scene's tree. A node enters its parent's
 * list through Adopt and leaves it through Detach, and moves and clones are made of these two, so
 * that ownership passes along whole. A change of activity is spread down the tree first and then
 * handed to World::Reconcile, as is a newly attached component. Methods that follow parent_
 * without a test need an object that has been adopted, so they are not for the world's hidden
 * root.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/fault.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace brevanta {

// The copy has no parent yet and counts as inactive in the hierarchy, so Clone must adopt it and
// refresh its activity. The kept and doomed flags start out false whatever the original has.
Object::Object(const Object& original)
    : Tracked(original),
      Transform(),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      isActive_(original.isActive_) {
    placement_ = original.placement_;
    for (const auto& component : original.components_) {
        // Add sets copy_ only for types with a copy constructor. One component without it, however
        // deep, makes the whole clone fail before it joins the tree.
        if (!component->copy_) throw std::logic_error(TypeName(typeid(*component)) + " cannot be cloned");
        Component& copy = *components_.emplace_back(component->copy_(*component));
        copy.owner_ = this;
        copy.copy_ = component->copy_;
    }
    for (const auto& child : original.children_) {
        children_.emplace_back(new Object(*child))->parent_ = this;
    }
}

Object& Object::Create(std::string name) {
    return Current<World>().OrTop(nullptr).AddChild(std::move(name));
}

Object& Object::AddChild(std::string childName) {
    Object& child = Adopt(std::unique_ptr<Object>(new Object(std::move(childName))));
    child.layer = layer;
    // The child is active itself and has no components to tell, so the parent's state can be taken
    // over without RefreshActivity.
    child.isActiveInHierarchy_ = isActiveInHierarchy_;
    return child;
}

Object& Object::Clone(Object* parent) const {
    std::unique_ptr<Object> copy;
    {
        Copying copying;
        // The whole subtree is listed before the first copy is made, since a handle in an early
        // component may point to a child that is copied later.
        IncludeIn(copying);
        copy.reset(new Object(*this));
    }
    Object& clone = Current<World>().OrTop(parent).Adopt(std::move(copy));
    clone.RefreshActivity();
    return clone;
}

void Object::Destroy() {
    Current<World>().Doom(*this);
}

void Object::DestroyAfter(float seconds) {
    // The object owns the call, so the call lapses if the object goes first and `this` is not used
    // after that. Even with 0 seconds it waits for the next frame.
    Current<Scheduler>().CallAfter(*this, Seconds{seconds}, [this] { Destroy(); });
}

void Object::KeepAcrossScenes() {
    // An object already at the top is not moved, because SetParent would make it the last sibling.
    if (Parent()) SetParent(nullptr);
    isKept_ = true;
}

void Object::SetActive(bool active) {
    if (isActive_ == active) return;
    isActive_ = active;
    RefreshActivity();
}

Object& Object::Root() {
    return Parent() ? parent_->Root() : *this;
}

// For "bg/Image" the slash is at 2: a child "bg" is sought here, then "Image" below it. If one
// "bg" has no such child, the next sibling of that name is tried.
Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Object* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    return Parent() ? parent_->Path() + "/" + name : name;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

void Object::SetParent(Object* parent, Keep keep) {
    Object& newParent = Current<World>().OrTop(parent);
    if (newParent.IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    // Read before the move, because these values follow from the old parent.
    const Vec2 position = Position(), scale = WorldScale(), size = Size();
    const float rotation = WorldRotation(), depth = WorldDepth();

    // Its components are already doomed, so moving out cannot save it.
    for (const Object* above = Parent(); above && !isDoomed_; above = above->Parent()) {
        // A doomed ancestor does not mark the objects below it, so the chain is searched while it
        // can still be followed.
        if (above->isDoomed_) Destroy();
    }
    newParent.Adopt(Detach());
    if (keep == Keep::WorldPlacement) {
        SetSize(size);
        SetPosition(position);
        SetWorldRotation(rotation);
        SetWorldDepth(depth);
        // World scale 2 under a parent of world scale 4 gives a local scale of 0.5. Under a parent
        // squashed to nothing the division has no answer, and the local scale stays.
        if (newParent.ToWorld().IsInvertible()) SetScale(scale / newParent.WorldScale());
    }
    RefreshActivity();
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    auto& siblings = parent_->children_;
    // The object is already out of the list, so the count is one lower: among three siblings, 3 is
    // clamped to 2, the last place. SetAsLastSibling relies on this.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(parent_->ChildCount());
}

// The third object at the top gives {2} and its first child {2, 0}; compared as vectors, a parent
// comes before what is below it.
std::vector<int> Object::PlaceInTree() const {
    std::vector<int> place = Parent() ? parent_->PlaceInTree() : std::vector<int>{};
    place.push_back(SiblingIndex());
    return place;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    // What was worked out under a former parent no longer holds. The parent is set first, so the
    // next reading uses the new one.
    child->Invalidate();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Current<World>().Reconcile({components_.emplace_back(std::move(component)).get()});
}

void Object::IncludeIn(Copying& copying) const {
    copying.Include(*this);
    for (const auto& component : components_) copying.Include(*component);
    for (const auto& child : children_) child->IncludeIn(copying);
}

void Object::RefreshActivity() {
    std::vector<Handle<Component>> affected;
    // The flags of the whole subtree are settled before Reconcile gets the first component.
    SpreadActivity(affected);
    Current<World>().Reconcile(std::move(affected));
}

void Object::SpreadActivity(std::vector<Handle<Component>>& affected) {
    const bool active = isActive_ && parent_->isActiveInHierarchy_;
    // Activity below depends on this flag alone from above, so an unchanged flag ends the walk.
    // Switching on a child of an inactive parent stops here.
    if (active == isActiveInHierarchy_) return;
    isActiveInHierarchy_ = active;
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (const auto& child : children_) child->SpreadActivity(affected);
}

// Goes through the live lists, so `visit` must not add or remove components or children.
void Object::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const auto& child : children_) child->ForEachComponent(visit);
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

}  // namespace brevanta
