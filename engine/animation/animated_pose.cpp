/*
 * Plays animation tracks onto nodes and mesh renderers through channels, one for each target.
 * Follow begins a state: it ties the tracks to channels and notes the present values as the start
 * of the fade. Show then writes the blend for a given time. A channel that the new state does not
 * drive returns to its rest value and is dropped once the fade is complete.
 */
#include "engine/animation/animated_pose.h"

#include "engine/render/mesh_renderer.h"

namespace zestivo {
namespace {

using Property = AnimatedPose::Property;

// The quaternion's constructor takes w first, while the packed form keeps it last.
Quat Unpack(Vec4 value) { return {value.w, value.x, value.y, value.z}; }
// These casts are unchecked: a blend weight's target must be a MeshRenderer, and any other
// property's a Node.
Node& NodeOf(const AnimatedPose::Target& target) { return static_cast<Node&>(*target.object); }
MeshRenderer& RendererOf(const AnimatedPose::Target& target) { return static_cast<MeshRenderer&>(*target.object); }

Vec4 Read(const AnimatedPose::Target& target) {
  switch (target.property) {
    case Property::Position:
      return {NodeOf(target).LocalPosition(), 0};
    case Property::Rotation:
      return AnimatedPose::Pack(NodeOf(target).LocalRotation());
    case Property::Scale:
      return {NodeOf(target).LocalScale(), 0};
    case Property::Active:
      return Vec4(NodeOf(target).IsActive() ? 1 : 0);
    case Property::BlendWeight:
      return Vec4(RendererOf(target).BlendWeight(target.index));
  }
  return {};
}

/// A value that is already there is not written again, so that a resting body is not woken or teleported.
void Write(AnimatedPose::Target target, Vec4 value) {
  // Read gives a scale with w at 0, so any other w would make an equal scale look different and be
  // written again.
  if (target.property == Property::Scale) value.w = 0;
  if (Read(target) == value) return;
  switch (target.property) {
    case Property::Position:
      return NodeOf(target).SetLocalPosition(Vec3(value));
    case Property::Rotation:
      return NodeOf(target).SetLocalRotation(Unpack(value));
    case Property::Scale:
      return NodeOf(target).SetLocalScale(Vec3(value));
    case Property::Active:
      return NodeOf(target).SetActive(value.x > 0.5f);
    case Property::BlendWeight:
      return RendererOf(target).SetBlendWeight(target.index, value.x);
  }
}

Vec4 Faded(Property property, Vec4 from, Vec4 to, float fade) {
  // A node cannot be half active, so it switches at the start of the fade. Other values blend:
  // from 2 to 6 at a fade of 0.25 gives 3.
  if (fade >= 1 || property == Property::Active) return to;
  return property == Property::Rotation ? AnimatedPose::Pack(Slerp(Unpack(from), Unpack(to), fade))
                                        : Lerp(from, to, fade);
}

}  // namespace

void AnimatedPose::Follow(std::span<const Track> tracks) {
  // Lets a Show that is still in its loop notice that a hook has started another state.
  ++_follows;
  for (Channel& channel : _channels) channel.track = nullptr;
  for (const Track& track : tracks) {
    if (!track.target.object) continue;
    auto channel = std::ranges::find(_channels, track.target, &Channel::target);
    // Only a new channel reads its rest value. One still here from an earlier state keeps its own,
    // so a pose in mid-animation is not taken for rest.
    if (channel == _channels.end()) channel = _channels.insert(channel, {track.target, Read(track.target), {}});
    // Points into the caller's tracks, which must stay in place until the next Follow.
    channel->track = &track;
  }
  // Includes channels without a track, which need a starting point for the fade back to rest.
  for (Channel& channel : _channels) {
    if (channel.target.object) channel.from = Read(channel.target);
  }
}

void AnimatedPose::Show(float time, float fade) {
  const int follows = _follows;
  for (size_t i = 0; i < _channels.size(); ++i) {
    // Not to be used after Write, since a Follow called from a hook may insert channels and move
    // this one.
    const Channel& channel = _channels[i];
    if (!channel.target.object) continue;
    const Vec4 value = channel.track ? channel.track->sample(time) : channel.rest;
    Write(channel.target, Faded(channel.target.property, channel.from, value, fade));
    // Switching a node runs its hooks, and they may have played another state.
    if (_follows != follows) return;
  }
  // Channels without a track have now reached rest; the others stay, to remember theirs.
  if (fade >= 1) std::erase_if(_channels, [](const Channel& channel) { return !channel.track; });
}

}  // namespace zestivo
