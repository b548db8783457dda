// What the rest of the program asks of the project file.
//
// Other parts of the program call these through projectsService(); a test
// installs its own implementation with setProjectsService() to see the calls.
#pragma once

#include <QString>

namespace talven {

class ProjectsService {
 public:
  virtual ~ProjectsService() = default;
  // Fills ProjectRecord from the working state (PackProject of
  // projects/project_record.h); false with `error` set when it could not.
  virtual bool PackProject(QString* error) = 0;
  // Writes ProjectRecord whole to `path` (SaveProjectRecord).
  virtual bool SaveProjectRecord(const QString& path, QString* error) = 0;
  // Restores the cutting plans from a record file of `path`
  // (ReadCuttingPlansFromArchive).
  virtual bool ReadCuttingPlansFromArchive(const QString& path) = 0;
  // Saves a modified project after the question (SaveProjectIfModified of
  // projects/project_save.h); Cancel stops the calling command.
  virtual void SaveProjectIfModified() = 0;
};

// The service in force: the subsystem's own unless a test installed another.
ProjectsService& projectsService();
// Installs `service` (null: the subsystem's own again).
void setProjectsService(ProjectsService* service);

}  // namespace talven
