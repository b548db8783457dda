// The input of the project-file targets. A project file is a 16 MB record,
// far beyond what a fuzzer mutates well, so an input describes the file:
//
//   byte 0      flags: bit 0 the file name holds "dec" (a version file),
//               bit 1 a cutting plan is being recalled (for the thumbnail
//               target: the cutting plans alone are read), bit 6 the rest of
//               the input is the file itself, bit 7 the file is longer
//               than the record
//   bytes 1-4   file length: 0 the whole record; otherwise the length
//               modulo the record size (or, with bit 7, the record size
//               plus the value modulo 4096)
//   then        patches over a zero file, each: field number (modulo the
//               number of fields of the record), offset inside the field
//               (modulo its size), length (16 bits), bytes
//
// Fields are addressed by number so that a mutation reaches any count or
// index of the record, near its start or 16 MB further.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

struct ProjectField {
  const char* name;
  std::size_t offset;
  std::size_t size;
};

// The fields of TProjectRecord in file order; together they tile it.
const std::vector<ProjectField>& projectFields();

struct ProjectInput {
  bool versionName = false;    // the file is read as a version file ("dec")
  bool recallingPlan = false;  // CutPlanRecallActive while unpacking
};

// The options of an input (its flags byte).
ProjectInput projectInputOptions(const std::uint8_t* data, std::size_t size);

// Writes the file the input describes to `path` (sparse: only the patches
// are written) and returns the options it carries.
ProjectInput writeProjectInput(const std::uint8_t* data, std::size_t size, const QString& path);

// Writes the file the input describes as `folder`/`projectName`, or as
// `folder`/`versionName` when the input asks for a version file, and makes
// it ProjectFileName. Returns the input's options.
ProjectInput prepareProjectFile(const std::uint8_t* data, std::size_t size, const QString& folder,
                                const char* projectName, const char* versionName);

// The input that describes `file` (non-zero runs as patches), for seeds.
QByteArray encodeProjectFile(const QByteArray& file, std::uint8_t flags = 0);

}  // namespace fuzz
