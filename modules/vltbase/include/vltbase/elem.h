#pragma once
// Element records of the plane geometry code: a contour piece (line, arc or
// full circle) with its geometric record, the list node that links elements,
// and two plain records shared with the editor applications.
#include "mfc/cstring.h"
#include "vltbase/gl.h"

#include <cstdint>

// Element types.
inline constexpr std::int32_t kElemLine = 0;
inline constexpr std::int32_t kElemArc = 1;
inline constexpr std::int32_t kElemCircle = 2;

// The common head of an element; every field starts at zero.
struct ELEM_BASE {
  std::int32_t el_type = kElemLine;  // 0 line, 1 arc, 2 circle
  std::int32_t el_aux1 = 0;
  std::int32_t el_aux2 = 0;
  double el_start[3] = {0.0, 0.0, 0.0};
  double el_normal[3] = {0.0, 0.0, 0.0};
  double el_bulge = 0.0;  // tangent of a quarter of the included angle, signed
  std::int32_t el_aux3 = 0;

  ELEM_BASE();
  ELEM_BASE(const ELEM_BASE& other);
  ELEM_BASE& operator=(const ELEM_BASE& other);
};

// An element: the head and the record of its type (el_line for a line,
// el_arc for an arc or circle). A new element is a line from the origin with
// its whole record zeroed.
struct ELEM : ELEM_BASE {
  union {
    linfo el_line;
    circ el_arc;
  };

  ELEM();
  ELEM(const ELEM& other);
  ELEM& operator=(const ELEM& other);
};

// A node of an element list; a new node is linked nowhere (null links).
// Assignment copies the whole node, links included.
struct EL_LIST {
  EL_LIST* ell_next = nullptr;
  EL_LIST* ell_prev = nullptr;
  ELEM ell_elem;

  EL_LIST();
  EL_LIST(const EL_LIST& other);
  EL_LIST& operator=(const EL_LIST& other);
};

// A point with a tag word.
struct PTLI {
  std::int32_t pt_tag = 0;
  double pt_point[3] = {0.0, 0.0, 0.0};

  PTLI();
  PTLI(const PTLI& other);
  PTLI& operator=(const PTLI& other);
};

// A named list entry of the editor applications.
struct GL_LIST {
  std::int32_t gl_id1 = 0;
  std::int32_t gl_id2 = 0;
  CString gl_name;
  std::int32_t gl_kind = 0;
  double gl_value = 0.0;
  std::int32_t gl_flag1 = 0;
  std::int32_t gl_flag2 = 0;
  std::int32_t gl_flag3 = 0;

  GL_LIST();
  GL_LIST(const GL_LIST& other);
  GL_LIST& operator=(const GL_LIST& other);
  ~GL_LIST();
};
