<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en_US">
<context>
    <name>AssessmentConfirmModel</name>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next assessment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do another assessment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentConfirmScreen</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentErrorAlert</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentInput</name>
    <message>
        <source>Assessment type not defined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentItem</name>
    <message>
        <source>Completed. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentPreviewContent</name>
    <message>
        <source>Video of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentTypeDiscreteSlider</name>
    <message>
        <source>Empty Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentTypeDropDown</name>
    <message>
        <source>Picture of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentTypeMultipleChoice</name>
    <message>
        <source>Video of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentTypeSlider</name>
    <message>
        <source>Position in the video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentsList</name>
    <message>
        <source>Assessments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioSettingsContent</name>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the types of audio you’d like to hear during each exercise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise name at beginning of set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing Cues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdowns and half-way notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidance on setting up each exercise </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BodyFlagItem</name>
    <message>
        <source>Red flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green flag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildrSessionLoading</name>
    <message>
        <source>building your session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building your session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workout not found with attributes selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildrSessionOverview</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseSdkButton</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomCloseButton</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomExpansionPanel</name>
    <message>
        <source>Panel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomSlider</name>
    <message>
        <source>Slider</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardTiles</name>
    <message>
        <source>Assessments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assess your movement health with a short series of functional tests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the best exercises for your body, based on your assessment results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a session custom-tailored to challenge you at the right level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a short pre-made session to improve how you feel, fast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kinora Health Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check in on your movement health to see where to focus next.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectoryScreen</name>
    <message>
        <source>Test your moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assessments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improve your moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescriptions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyImage</name>
    <message>
        <source>No image found for this exercise.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyPrescriptions</name>
    <message>
        <source>You don’t have any prescriptions… yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete your assessments to get exercises prescribed for you.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyVideo</name>
    <message>
        <source>No video found for this exercise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorEmptyKeys</name>
    <message>
        <source>apiKey &amp; userId params are required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorScreen</name>
    <message>
        <source>Something went wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseVideoBox</name>
    <message>
        <source>Video of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseVideoDialog</name>
    <message>
        <source>Close the video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpandedTile</name>
    <message>
        <source>Tile %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HealthScoreScreenContent</name>
    <message>
        <source>Health Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health score %1 out of 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Segments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HealthScoreScreenLoading</name>
    <message>
        <source>Loading the health score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KinoraModule</name>
    <message>
        <source>KINORA SDK Module</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeadInHeader</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeaveSessionDialog</name>
    <message>
        <source>Leave without finishing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you leave now, this session won’t be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stay and finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave anyway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListItemExercise</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovementHealthDashboard</name>
    <message>
        <source>Movement
Health Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotFoundScreen</name>
    <message>
        <source>Page not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfflineReadiness</name>
    <message>
        <source>Not all ready offline · %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting ready offline · %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PoweredByBottom</name>
    <message>
        <source>Powered by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescribedExerciseInfoScreen</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescribedExercisePreviewScreen</name>
    <message>
        <source>get ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next prescription</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescriptionCategoriesLoading</name>
    <message>
        <source>Loading the prescriptions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescriptionOverview</name>
    <message>
        <source>No prescribed exercise was chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This exercise is no longer prescribed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescriptionUnavailable</name>
    <message>
        <source>Back to prescriptions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescriptionsHeader</name>
    <message>
        <source>Prescriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assessment-driven exercises curated for you. Try each one for a minute, or more!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeeAllButton</name>
    <message>
        <source>See less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionBuilderInput</name>
    <message>
        <source>Build session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Builder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionBuilderLoading</name>
    <message>
        <source>Loading the session builder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextHelpers</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPlayerControls</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutOverviewFacts</name>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exercises</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutPregeneratedContent</name>
    <message>
        <source>Your Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don’t have any sessions yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recommended for you</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutPregeneratedLoading</name>
    <message>
        <source>Loading sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutQuestions</name>
    <message>
        <source>Select the length of your session:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the equipment available to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what area to work on this session:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutRecommendedItem</name>
    <message>
        <source>%1 min. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutSessionComingUpScreen</name>
    <message>
        <source>Next exercise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutSessionCompleteScreen</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutSessionShowExerciseScreen</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutSessionShowPhaseScreen</name>
    <message>
        <source>starting in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutSessionViews</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take a rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
