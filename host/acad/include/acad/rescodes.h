#pragma once
// Result codes and result-buffer type codes of the host's editor-side
// functions. Type codes from 5000 on are result types; codes below 5000 in a
// result buffer are DXF group codes.

// Results.
inline constexpr int RTNORM = 5100;   // success
inline constexpr int RTERROR = -5001; // failure
inline constexpr int RTCAN = -5002;   // cancelled by the user
inline constexpr int RTREJ = -5003;   // request rejected
inline constexpr int RTFAIL = -5004;  // link failure
inline constexpr int RTKWORD = -5005; // keyword entered
inline constexpr int RTINPUT = -5006; // arbitrary input entered

// Result types.
inline constexpr int RTNONE = 5000;      // no value; also ends an argument list
inline constexpr int RTREAL = 5001;      // real
inline constexpr int RTPOINT = 5002;     // 2D point (x, y; z unused)
inline constexpr int RTSHORT = 5003;     // 16-bit integer
inline constexpr int RTANG = 5004;       // angle (real)
inline constexpr int RTSTR = 5005;       // text
inline constexpr int RTENAME = 5006;     // entity name
inline constexpr int RTPICKS = 5007;     // selection-set name
inline constexpr int RTORINT = 5008;     // orientation (real)
inline constexpr int RT3DPOINT = 5009;   // 3D point
inline constexpr int RTLONG = 5010;      // 32-bit integer
inline constexpr int RTVOID = 5014;      // blank symbol
inline constexpr int RTLB = 5016;        // list begin
inline constexpr int RTLE = 5017;        // list end
inline constexpr int RTDOTE = 5018;      // dot of a dotted pair
inline constexpr int RTNIL = 5019;       // nil
inline constexpr int RTDXF0 = 5020;      // group code 0 (text) in filter lists
inline constexpr int RTT = 5021;         // T atom
inline constexpr int RTRESBUF = 5023;    // a result buffer
inline constexpr int RTMODELESS = 5027;  // interrupted by a modeless dialog
// The modules of this system file binary chunks under 5030.
inline constexpr int RTBINARY = 5030;    // binary chunk (rbinary)
inline constexpr int RTINT64 = 5031;     // 64-bit integer
