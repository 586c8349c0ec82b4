#pragma once
// For records with very many members (the game tables, the world state, a character): their
// implicit construction, copy, move and destruction would be generated again in every file
// that copies or destroys one, which dominated the build. Declare them in the record with
// VELMORA_DECLARE_MEMBERWISE(Type) and default them once in its .cpp with
// VELMORA_DEFINE_MEMBERWISE(Type); the behaviour is exactly the implicit one.

#define VELMORA_DECLARE_MEMBERWISE(Type) \
  Type();                                \
  Type(const Type&);                     \
  Type(Type&&) noexcept;                 \
  Type& operator=(const Type&);          \
  Type& operator=(Type&&) noexcept;      \
  ~Type()

#define VELMORA_DEFINE_MEMBERWISE(Type)                 \
  Type::Type() = default;                               \
  Type::Type(const Type&) = default;                    \
  Type::Type(Type&&) noexcept = default;                \
  Type& Type::operator=(const Type&) = default;         \
  Type& Type::operator=(Type&&) noexcept = default;     \
  Type::~Type() = default
