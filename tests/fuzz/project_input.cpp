/*
 * Turns a short fuzzer input into a project file on disk, and a project file back into such an
 * input. Both directions go through one table of the record's fields: the writer picks a field by
 * its number there and the encoder emits the same numbers, so the order of the table is part of
 * the input format. prepareProjectFile is the way in for a target: it takes the options from the
 * flags byte, sets the program's ProjectFileName and has the file written under that name.
 */
#include "project_input.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "harness_support.h"
#include "projects/project_record.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"

namespace fuzz {

using talven::TProjectRecord;

// Name, offset and size all come from the one member name, so they cannot drift apart.
#define TALVEN_FIELD(m) ProjectField{#m, offsetof(TProjectRecord, m), sizeof(TProjectRecord::m)}

// The table is built and tested once, on the first call. An entry's position is its field number,
// so inserting one makes stored inputs patch other fields. The number is a single byte, which
// leaves entries past the 256th out of reach.
const std::vector<ProjectField>& projectFields() {
  static const std::vector<ProjectField> fields = [] {
    std::vector<ProjectField> f = {
        TALVEN_FIELD(FigureX), TALVEN_FIELD(UndoFigureX), TALVEN_FIELD(FigureY), TALVEN_FIELD(UndoFigureY),
        TALVEN_FIELD(FigureAux3), TALVEN_FIELD(UndoFigureAux3), TALVEN_FIELD(FigureAux4),
        TALVEN_FIELD(UndoFigureAux4), TALVEN_FIELD(UndoFigureControlX), TALVEN_FIELD(FigureCurveControlX),
        TALVEN_FIELD(UndoFigureControlY), TALVEN_FIELD(FigureCurveControlY), TALVEN_FIELD(FigureLineFlag),
        TALVEN_FIELD(UndoFigureLineFlag), TALVEN_FIELD(FigureCurveFlag), TALVEN_FIELD(UndoFigureCurveFlag),
        TALVEN_FIELD(SavedTraceAux1), TALVEN_FIELD(FigureAux1), TALVEN_FIELD(SavedTraceAux2),
        TALVEN_FIELD(FigureAux2), TALVEN_FIELD(CutPlanCurveEndX), TALVEN_FIELD(FigureCurveEndX),
        TALVEN_FIELD(CutPlanCurveEndY), TALVEN_FIELD(FigureCurveEndY), TALVEN_FIELD(Reserved48960),
        TALVEN_FIELD(CutPlanCurveStartX), TALVEN_FIELD(FigureCurveStartX), TALVEN_FIELD(CutPlanCurveStartY),
        TALVEN_FIELD(FigureCurveStartY), TALVEN_FIELD(SavedTraceSpareValue), TALVEN_FIELD(FigureSpareValue),
        TALVEN_FIELD(FigureLineLength), TALVEN_FIELD(FigureLineAngle), TALVEN_FIELD(MarginWidths),
        TALVEN_FIELD(MarginActive), TALVEN_FIELD(UndoTop), TALVEN_FIELD(FigureTop), TALVEN_FIELD(RedoTop),
        TALVEN_FIELD(BaseSize), TALVEN_FIELD(FrontViewFigure), TALVEN_FIELD(Reserved99460),
        TALVEN_FIELD(FrontViewCount), TALVEN_FIELD(BackViewFigure), TALVEN_FIELD(Reserved112424),
        TALVEN_FIELD(BackViewCount), TALVEN_FIELD(ProfileViewFigure), TALVEN_FIELD(Reserved121068),
        TALVEN_FIELD(ProfileViewCount), TALVEN_FIELD(GarmentType), TALVEN_FIELD(CutPlanGeometry),
        TALVEN_FIELD(Reserved218516), TALVEN_FIELD(PlanLineCount), TALVEN_FIELD(SizeSlotLinkTables),
        TALVEN_FIELD(CutPlanLineLength), TALVEN_FIELD(Reserved1258676), TALVEN_FIELD(CutPlanLineAngle),
        TALVEN_FIELD(CutPlanPointCount), TALVEN_FIELD(PlanLineNames), TALVEN_FIELD(ArchiveMeasureNames),
        TALVEN_FIELD(BaseSizeValues), TALVEN_FIELD(ProjectMeasureTablePath), TALVEN_FIELD(Reserved1498940),
        TALVEN_FIELD(SizeLinkCorrections), TALVEN_FIELD(MarginLinkCorrections), TALVEN_FIELD(KeyPointShifts),
        TALVEN_FIELD(BustKeyPoints), TALVEN_FIELD(Reserved2390060), TALVEN_FIELD(SizeSlotDifferences),
        TALVEN_FIELD(SizeSlotNames), TALVEN_FIELD(LineHFlags), TALVEN_FIELD(LineVFlags),
        TALVEN_FIELD(Reserved2698940), TALVEN_FIELD(BaseMeasures), TALVEN_FIELD(PreMouldTrace),
        TALVEN_FIELD(MouldedVersionKept), TALVEN_FIELD(MouldedVersionAux), TALVEN_FIELD(TraceHistory),
        TALVEN_FIELD(TraceHistoryTop), TALVEN_FIELD(MemoFigures), TALVEN_FIELD(MemoTop),
        TALVEN_FIELD(MemoCopyBuffer), TALVEN_FIELD(MemoCopyBufferTop), TALVEN_FIELD(AddedElementValues),
        TALVEN_FIELD(AddedElementCount), TALVEN_FIELD(AddedElementOwner), TALVEN_FIELD(SkirtHeightDefaulted),
    };
    // The table must tile the record, or some bytes would be out of reach.
    std::size_t at = 0;
    // Each field must start where the one before ended: after a field at 0 of 400 bytes, the next
    // has to be at 400. A missing member, a swapped pair or padding between members stops the run
    // here.
    for (const ProjectField& field : f) {
      if (field.offset != at) {
        std::fprintf(stderr, "project field table: gap before %s\n", field.name);
        std::abort();
      }
      at += field.size;
    }
    // The loop cannot notice a field missing at the very end; the total can.
    if (at != sizeof(TProjectRecord)) {
      std::fprintf(stderr, "project field table does not end at the record's end\n");
      std::abort();
    }
    return f;
  }();
  return fields;
}

#undef TALVEN_FIELD

ProjectInput projectInputOptions(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t flags = size ? data[0] : 0;
  ProjectInput options;
  options.versionName = flags & 0x01;
  options.recallingPlan = flags & 0x02;
  return options;
}

ProjectInput writeProjectInput(const std::uint8_t* data, std::size_t size, const QString& path) {
  Reader in{data, size};
  const std::uint8_t flags = in.u8();
  const ProjectInput options = projectInputOptions(data, size);
  constexpr std::size_t kRecord = sizeof(TProjectRecord);

  if (flags & 0x40) {
    const QByteArray file = in.rest();
    writeInput(path, file.constData(), static_cast<std::size_t>(file.size()));
    return options;
  }

  const std::uint32_t lengthValue = in.u32();
  std::size_t length = kRecord;
  // With bit 7 a value of 5000 gives the record plus 904 bytes. Without it the result stays below
  // the record size, and a multiple of that size gives an empty file.
  if (lengthValue != 0) length = (flags & 0x80) ? kRecord + lengthValue % 4096 : lengthValue % kRecord;

  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // ftruncate sets the final length at once, and bytes no patch touches read as zero.
  if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(length)) != 0) {
    std::fprintf(stderr, "cannot write %s\n", name.constData());
    std::abort();
  }
  const std::vector<ProjectField>& fields = projectFields();
  while (!in.done()) {
    const ProjectField& field = fields[in.u8() % fields.size()];
    // Only the start is held inside the field. The bytes may run on into the fields behind it, up
    // to the end of the file.
    const std::size_t offset = field.offset + in.u32() % field.size;
    std::size_t got = 0;
    const std::uint8_t* bytes = in.bytes(in.u16(), &got);
    // The patch's bytes are already consumed here, so skipping it leaves the reader at the next
    // patch.
    if (offset >= length) continue;
    // Cutting the patch keeps the file at its chosen length: at length 100 and offset 90, 20 bytes
    // become 10.
    got = std::min(got, length - offset);
    if (got && ::pwrite(fd, bytes, got, static_cast<off_t>(offset)) != static_cast<ssize_t>(got)) {
      std::fprintf(stderr, "cannot write %s\n", name.constData());
      std::abort();
    }
  }
  ::close(fd);
  return options;
}

ProjectInput prepareProjectFile(const std::uint8_t* data, std::size_t size, const QString& folder,
                                const char* projectName, const char* versionName) {
  const ProjectInput options = projectInputOptions(data, size);
  talven::ProjectFileName =
      folder + QLatin1Char('/') + QLatin1String(options.versionName ? versionName : projectName);
  writeProjectInput(data, size, talven::ProjectFileName);
  return options;
}

QByteArray encodeProjectFile(const QByteArray& file, std::uint8_t flags) {
  QByteArray out;
  auto put = [&out](std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  constexpr std::size_t kRecord = sizeof(TProjectRecord);
  const std::size_t length = static_cast<std::size_t>(file.size());
  put(flags | (length > kRecord ? 0x80 : 0), 1);
  // A file of exactly the record's size is coded as 0, one 10 bytes longer as 10 together with bit
  // 7.
  put(length == kRecord ? 0 : length > kRecord ? length - kRecord : length, 4);
  const std::vector<ProjectField>& fields = projectFields();
  for (std::size_t f = 0; f < fields.size(); ++f) {
    const ProjectField& field = fields[f];
    // For a field wholly behind the end of a short file, end lies before its offset and the loop
    // does not run.
    const std::size_t end = std::min(field.offset + field.size, length);
    std::size_t i = field.offset;
    while (i < end) {
      if (file.at(static_cast<qsizetype>(i)) == 0) {
        ++i;
        continue;
      }
      // A run of bytes up to 8 zero bytes long breaks it.
      std::size_t j = i, zeros = 0;
      // A new patch costs 7 bytes of header, so up to 7 zeros are cheaper kept inside the run. The
      // limit of 0xFFFF is what the 16-bit length can hold.
      while (j < end && zeros < 8 && j - i < 0xFFFF) {
        zeros = file.at(static_cast<qsizetype>(j)) == 0 ? zeros + 1 : 0;
        ++j;
      }
      // Trailing zeros are dropped: 5 0 0 7 followed by eight zeros gives a run of 4 bytes. A run
      // starts on a non-zero byte, so it is never empty and i always advances.
      const std::size_t runEnd = j - zeros;
      put(f, 1);
      put(i - field.offset, 4);
      put(runEnd - i, 2);
      out.append(file.constData() + i, static_cast<qsizetype>(runEnd - i));
      i = runEnd;
    }
  }
  return out;
}

}  // namespace fuzz
