"""Plays every example, on a copy of their folder."""
import shutil
import unittest

import jobs


class Examples(jobs.JobTest):
    def test_every_example_runs_to_its_end(self):
        copy = shutil.copytree(jobs.ROOT / "examples", self.folder / "examples")
        for job in sorted(copy.rglob("*.job")):
            with self.subTest(job.name):
                (self.folder / "Qzt.ini").unlink(missing_ok=True)
                result = jobs.play_file(job, self.folder)
                self.assertEqual((result.status, result.error), (0, ""))


unittest.main()
