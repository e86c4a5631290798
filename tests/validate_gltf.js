// Runs Khronos' glTF-Validator over each file named: its issues, one line each, and a last line
// with the counts of errors and warnings; exit status 1 when any file has either.
'use strict';
const fs = require('fs');
const path = require('path');
const validator = require(process.env.GLTF_VALIDATOR || 'gltf-validator');

async function validate(file) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
        uri: path.basename(file),
        maxIssues: 50,
    });
    for (const message of report.issues.messages)
        if (message.severity <= 1)
            console.log(`${file}: ${message.code} ${message.pointer || ''} ${message.message}`);
    console.log(`${file}: ${report.issues.numErrors} errors, ${report.issues.numWarnings} warnings`);
    return report.issues.numErrors + report.issues.numWarnings;
}

(async () => {
    let problems = 0;
    for (const file of process.argv.slice(2)) problems += await validate(file);
    process.exit(problems > 0 ? 1 : 0);
})();
